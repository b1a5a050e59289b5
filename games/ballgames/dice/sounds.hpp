#pragma once

#include "games/common/game.hpp"

namespace games::dice {

/// Both are short, since the next impact is heard only once the last is over.
Sound clack_sound();
Sound chink_sound();
Sound hold_sound();

}  // namespace games::dice
