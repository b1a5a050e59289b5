#pragma once

#include "games/common/game.hpp"

namespace games::gears {

/// Every gear turns by the same angle, so to mesh they all have the same teeth.
inline constexpr int tooth_count = 14;
inline constexpr float tooth_angle = 360.0f / tooth_count;
/// Neighbours stand twice the pitch radius apart.
inline constexpr float pitch_radius = 2, tip_radius = 2.27f, gear_depth = 0.8f;

/// A gear about z, with a tooth along x and `window` cut out of it so many times round.
MeshData gear_mesh(const Outline& window, int window_count, Colour colour);
/// The polished hub and rivets that turn with a gear.
MeshData hub_mesh();
/// The axles at these places, and the arm behind the gears that carries them.
MeshData frame_mesh(const std::vector<Vec2>& axles);

}  // namespace games::gears
