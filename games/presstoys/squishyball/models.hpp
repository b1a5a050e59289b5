#pragma once

#include "engine/render/blend_shapes.hpp"
#include "games/common/game.hpp"

namespace games::squishyball {

inline constexpr float ball_radius = 16;

/// The piece of the ball's skin that shows through one hole of its net.
struct Cell {
    /// From the ball's centre.
    Vec3 direction;
    MeshData rest;
    BlendShape squeeze;
};

/// Those on the camera's side: the ball only ever turns about the line of sight.
std::vector<Cell> make_cells();
MeshData net_mesh();
/// Glossy rubber that turns to its property "u_filling" where it is stretched thin.
MaterialPtr skin_material(Vec3 centre);
/// A small bunch of beads, for the colour buttons.
MeshData bunch_mesh();
/// A ribbed thumb wheel that stands along y.
MeshData wheel_mesh(float radius, float height);

}  // namespace games::squishyball
