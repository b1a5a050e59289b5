#pragma once

#include "games/common/game.hpp"

/// What people have built round the yards. Each stands on y = 0 at the origin.
namespace games::harvester {

/// Posts and two rails round an area of x and z, with a gap for a gate in the near side at x = `gate_at`.
MeshData fence(Vec2 size, float post_gap, Colour wood, std::optional<float> gate_at = {});
MeshData barn();
MeshData shed();
MeshData hay_bale();
/// White pickets round an area of x and z.
MeshData picket_fence(Vec2 size);
/// A raised bed of flowers in a stone ring.
MeshData flower_bed(float radius);

}  // namespace games::harvester
