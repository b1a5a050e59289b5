#pragma once

#include "games/common/game.hpp"

namespace games::vegetables {

/// A crunch, and the knock of the knife on the board.
Sound chop_sound();
/// A slice drops into the bowl.
Sound patter_sound();

}  // namespace games::vegetables
