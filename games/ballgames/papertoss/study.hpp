#pragma once

#include "games/common/game.hpp"

namespace games::papertoss {

inline constexpr float desk_height = 2.7f, rug_height = 0.03f;

/// The room, with a rug for the basket, and the desk, whose far edge is just beyond z = 0.
void add_study(Object& root, Vec3 rug_place);

}  // namespace games::papertoss
