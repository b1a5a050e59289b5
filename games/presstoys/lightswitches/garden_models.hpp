#pragma once

#include "games/presstoys/lightswitches/fittings.hpp"

/// Vertex-painted. What stands does so on its origin.
namespace games::lightswitches::garden {

/// The height of the flame in the lamp post's lantern.
inline constexpr float lantern_height = 6;

SwitchModel lever_switch();
/// Faces -z, with its middle at the origin and its posts below.
MeshData switch_board();
MeshData lamp_post();
MeshData lantern_glass();
MeshData paper_lantern();
MeshData fence(float width);
/// A clump of leaves about two units across.
MeshData bush();
MeshData trunk();
MeshData tulip(Colour colour);
MeshData toadstool_cap();
/// With the spots of the cap, which keep their colour when the cap changes its own.
MeshData toadstool_stem();
MeshData pebble();

}  // namespace games::lightswitches::garden
