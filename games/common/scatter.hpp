#pragma once

#include "games/common/game.hpp"

namespace games {

/// Where a prop stands on the ground, in x and z, and how large it is.
using Spot = Vec3;

/// A copy of the model at each spot, each turned its own way, in one mesh.
inline MeshData scattered(const MeshData& model, std::initializer_list<Spot> spots) {
    MeshData all;
    for (const Spot spot : spots)
        all.append(MeshData(model)
                       .scale(spot.z)
                       .turn(Vec3{0, spot.x * 100 + spot.y * 57, 0})
                       .move({spot.x, 0, spot.y}));
    return all;
}

}  // namespace games
