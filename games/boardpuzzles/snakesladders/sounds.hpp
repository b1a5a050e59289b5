#pragma once

#include "games/common/game.hpp"

namespace games::snakesladders {

/// The dice shaken in a cupped hand and let go.
Sound rattle_sound();
/// A pawn set down on the next square.
Sound step_sound();
/// Up the rungs.
Sound climb_sound();
/// Down the snake's back.
Sound slide_sound();
Sound lose_sound();

}  // namespace games::snakesladders
