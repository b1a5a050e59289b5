#pragma once

#include "games/common/game.hpp"

namespace games::penalty {

/// The part of the goal that a shot went into, or none.
enum class Area { Top = 0, Left = 1, Right = 2, Normal = 3, CornerLeft = 4, CornerRight = 5, None = 6 };

enum class Direction { Left = 0, Right = 1, Both = 2 };

/// (isGoal, area): how a shot was decided.
using GoalEvent = Event<bool, Area>;

/// The pitch lies on its own layer, which the aim ray passes through: a swipe aims at the wall
/// behind the goal line, never at the grass just ahead of the ball.
inline constexpr int pitch_layer = 8;
inline constexpr LayerMask aim_layers = all_layers & ~layer_bit(pitch_layer);

/// The ball rests this high on its spot: its own radius.
constexpr float ball_height = 0.16f;
/// The keeper's line, in front of the goal mouth.
constexpr float keeper_line_z = -0.5f;

/// The rotation that turns a local frame's forward axis from (x, z) towards the origin, about y.
inline Quat facing_origin_from(float x, float z) {
    const float length = std::sqrt(x * x + z * z);
    const float nx = length > 1e-5f ? x / length : 0, nz = length > 1e-5f ? z / length : 0;
    return euler(0, 90 - std::atan2(-nz, -nx) * 180 / pi, 0);
}

}  // namespace games::penalty
