#pragma once

#include "games/common/game.hpp"

namespace games::paintball {

/// Paint lands in this plane, just before the canvas and its frame.
inline constexpr float wall_front = -0.3f;
inline constexpr float canvas_height = 5;
inline const Vec2 canvas_size{6.4f, 6.2f};
/// Where the waiting ball rests.
inline const Vec3 stand_top{0, 2.15f, -7.5f};

/// The wall, the canvas, the floor and the painter's things.
void add_studio(Object& root);

}  // namespace games::paintball
