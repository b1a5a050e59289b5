#pragma once

#include "games/common/game.hpp"

namespace games::twistycube {

/// A layer of hard plastic snapping round by a quarter turn: a crisp click with a short rattle.
Sound turn_sound();
/// Many quick turns at once.
Sound scramble_sound();
/// The pieces clicking back into their solved places.
Sound reset_sound();
/// A soft whoosh as the cube is set spinning by hand.
Sound orbit_sound();

}  // namespace games::twistycube
