#pragma once

#include "games/common/game.hpp"

namespace games::twistycube {

struct RoomDef {
    /// The height of the desk's top, where the wall meets it as seen from the chair.
    float floor = 0;
    /// How far back the wall stands.
    float wall = 0;
};

/// The studio round the desk: its wall, a curtained window to the left and a shelf of things to the right.
/// The wall and the curtains, whose light is painted in, go into `painted`, in world space, to be drawn in
/// one call. Nothing here has a collider, so a drag that starts on any of it turns the whole cube.
void add_room(Object& root, const RoomDef& room, MeshData& painted);

}  // namespace games::twistycube
