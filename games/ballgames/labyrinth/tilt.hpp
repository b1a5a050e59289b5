#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// Each physics step of a ball: its rolling sound follows its speed, and, when `pushes`, the
/// phone's tilt pushes it: tipping sideways along x, forwards or backwards along z.
inline void roll_by_tilt(Body& ball, float speed, AudioSource& rolling, bool pushes) {
    constexpr float full_volume_speed = 50;
    rolling.volume = std::min(ball.speed() / full_volume_speed, 1.0f);
    if (!pushes) return;
    const Vec3 tilt = input().acceleration();
    ball.add_force({tilt.x * speed, 0, tilt.y * speed});
}

/// Puts an object where a place is, turned as it is.
inline void move_to(Object& target, const Object& place) {
    target.set_position(place.position()).set_rotation(place.rotation());
}

}  // namespace games::labyrinth
