#pragma once

#include "engine/geometry/slice.hpp"
#include "games/common/game.hpp"

namespace games::axe {

inline constexpr float log_radius = 0.44f, log_height = 1.2f;
inline constexpr float block_radius = 0.78f, block_height = 0.5f;
/// From the end of the axe's handle to the middle of its edge, with the handle level and the edge down.
inline constexpr Vec3 grip_to_edge{-1.6f, -0.8f, 0};

/// For all of these meshes but the axe.
MaterialPtr timber_material();
/// It stands on y = 0.
MeshData log_mesh(int segments = 48);
/// The log, split along the plane z = 0.
MeshHalves split_log();
/// A chopping block with roots. Its top is at y = 0.
MeshData block_mesh();
/// The end of its handle is at the origin.
MeshData axe_mesh();

}  // namespace games::axe
