#pragma once

#include "games/common/game.hpp"

namespace games::cans {

/// Where the waiting ball rests, on the counter.
inline const Vec3 ball_rest{0, 1.1f, -8};

/// The tent round the plane z = 0, the counter before it, and the zones that cans leave by.
void add_booth(Object& root);

}  // namespace games::cans
