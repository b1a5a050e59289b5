#pragma once

#include "games/common/game.hpp"

namespace games::bubbleshooter {

/// A chain bursts: a cluster of glassy pops.
Sound burst_sound();
/// The launcher's soft thump and rush of air.
Sound launch_sound();
/// A shot glancing off a side wall.
Sound rebound_sound();
/// A shot settling among bubbles without a chain.
Sound settle_sound();
/// Every fourth shot: a bright little chime.
Sound new_bubble_sound();
/// The board is full.
Sound stuck_sound();

}  // namespace games::bubbleshooter
