#pragma once

#include "games/common/game.hpp"

namespace games::cashgun {

/// The gun is modelled from the side: it fires along x, with y up.
inline const Vec3 muzzle_place{1.9f, 0.72f, 0};
inline const Vec3 hopper_place{-0.2f, 1.42f, 0};
inline const Vec3 wheel_place{-1.25f, 0.68f, 0};
inline constexpr float stack_height = 0.55f;

/// The part that takes the gun's colour.
MeshData shell_mesh();
/// Painted: muzzle, side plates, hopper and grip pads.
MeshData trim_mesh();
/// Trigger, guard and studs.
MeshData brass_mesh();
/// The coins that spin on both sides while the motor runs, about z.
MeshData wheel_mesh();
/// The edges of a wad of bills, standing on y = 0.
MeshData stack_mesh();

}  // namespace games::cashgun
