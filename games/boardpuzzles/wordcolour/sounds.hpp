#pragma once

#include "games/common/game.hpp"

namespace games::wordcolour {

Sound right_sound();
Sound wrong_sound();
/// Chalk on slate, as the words are written.
Sound scribble_sound();

}  // namespace games::wordcolour
