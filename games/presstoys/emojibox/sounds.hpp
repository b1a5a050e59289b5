#pragma once

#include "games/common/game.hpp"

namespace games::emojibox {

/// A box calling its balls, and one of them dropping in.
Sound call_sound();
Sound plop_sound();

}  // namespace games::emojibox
