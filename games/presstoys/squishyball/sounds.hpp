#pragma once

#include "games/common/game.hpp"

namespace games::squishyball {

/// The layers of a squeeze: gel shifting, beads of air in it, and rubber straining.
std::vector<Sound> squeeze_loops();
/// The gel being pushed out through the net, and sucked back.
Sound squish_sound();
Sound slurp_sound();
/// One notch of the thumb wheel.
Sound notch_sound();

}  // namespace games::squishyball
