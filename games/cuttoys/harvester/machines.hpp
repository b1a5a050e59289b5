#pragma once

#include "games/common/game.hpp"

namespace games::harvester {

struct MachineLook {
    /// The trigger that meets the crops: its size, and its middle, in the machine's own space.
    Vec3 reach_size;
    Vec3 reach_centre;
    /// Where the cut crops fly up from.
    Vec3 mouth;
};

/// A combine harvester that faces +z, its wheels on y = 0, with a reel that turns as it drives.
MachineLook add_combine(Object& machine, NavAgent& agent);
/// A ride-on mower, the same way round.
MachineLook add_mower(Object& machine, NavAgent& agent);

}  // namespace games::harvester
