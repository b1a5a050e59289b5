#pragma once

#include "games/common/game.hpp"

namespace games::cookieneedle {

inline constexpr int piece_count = 31;
inline constexpr float cookie_radius = 3;
/// The pieces end this far out from the shape, where the pressed line runs.
inline constexpr float groove_width = 0.22f;

/// The pressed shape in the middle of a cookie, round its middle, which every ray from there
/// crosses once.
const std::vector<Outline>& shape_outlines();

/// How far out the outline lies in a direction, in degrees anticlockwise from +x.
float reach_of(const Outline& outline, float degrees);

/// The pieces round a shape, out to the rim, each in one slice of the circle, anticlockwise from +x.
std::vector<Outline> piece_outlines(const Outline& shape);

/// Lying in the xy plane, facing a camera that looks along +z, its face at z = 0 and its back at +z.
MeshData piece_mesh(const Outline& outline);
MeshData shape_mesh(const Outline& outline);
/// The pressed line, the rim and the underside of a cookie round a shape.
MeshData base_mesh(const Outline& shape);

}  // namespace games::cookieneedle
