#pragma once

#include "games/common/game.hpp"

namespace games::cornpipe {

/// A ring of kernels snapping off the cob.
Sound crunch_sound();
/// The blades biting into a collar.
Sound clank_sound();
/// The ring climbing into the crown.
Sound win_sound();

}  // namespace games::cornpipe
