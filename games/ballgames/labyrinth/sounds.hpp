#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// A steel ball rumbling over wood; a loop, played louder the faster the ball goes.
Sound rolling_sound();
/// Steel knocking on a wooden wall.
Sound knock_sound();
/// The ball dropping into a hole and settling on the board's bottom.
Sound drop_sound();
/// The ball reaching the finish.
Sound finish_sound();
/// A ball coming into the maze's goal.
Sound goal_sound();

}  // namespace games::labyrinth
