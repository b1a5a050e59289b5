#pragma once

#include "games/common/game.hpp"

namespace games::basketball {

inline constexpr float ball_radius = 0.5f;
inline const Vec3 shot_point{0, 2.35f, 0};

/// The painted court, the park behind it, and the rails that the balls roll in on.
void add_court(Object& root);

}  // namespace games::basketball
