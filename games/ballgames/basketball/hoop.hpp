#pragma once

#include "games/ballgames/basketball/goal.hpp"

namespace games::basketball {

/// The post, the board, the rim round `rim_position` and the net.
GoalArea& add_hoop(Object& root, Vec3 rim_position);

}  // namespace games::basketball
