#pragma once

#include "games/presstoys/lightswitches/fittings.hpp"

/// Vertex-painted. What stands does so on its origin.
namespace games::lightswitches::room {

SwitchModel rocker_switch();
MeshData lamp_base();
MeshData lamp_shade();
MeshData lava_lamp_metal();
MeshData lava_lamp_glass();
MeshData books();
MeshData sleeping_cat();
MeshData window_frame(float radius);
MeshData fairy_bulb();

}  // namespace games::lightswitches::room
