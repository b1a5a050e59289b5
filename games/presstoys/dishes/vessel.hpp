#pragma once

#include "games/common/game.hpp"

namespace games::dishes {

/// A thin-walled thing turned on a wheel.
struct VesselDef {
    /// (radius, height) points of a smooth wall, from the middle of the base to the lip.
    std::vector<Vec2> profile;
    /// The glaze is this part of the texture, which repeats round the vessel; v runs from base to lip.
    Rect glaze;
    int repeats = 8;
    /// How many shards it breaks into: round it, and from base to lip.
    IVec2 cuts{4, 3};
    /// How deeply the wall is fluted, once to a repeat, as a fraction of its radius.
    float fluting = 0;
    /// The path of a handle in the xy plane, if it has one.
    std::vector<Vec3> handle;
};

/// Centred on the origin.
struct Vessel {
    struct Shard {
        /// About its own centre.
        MeshPtr mesh;
        Vec3 centre;
    };

    MeshPtr whole;
    /// Together they make up the whole.
    std::vector<Shard> shards;
};

Vessel make_vessel(const VesselDef& def);

}  // namespace games::dishes
