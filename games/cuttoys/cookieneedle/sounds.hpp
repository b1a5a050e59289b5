#pragma once

#include "games/common/game.hpp"

namespace games::cookieneedle {

/// A chip of toffee snaps off.
Sound snap_sound();
/// The cookie cracks across.
Sound crack_sound();
/// The needle scratches the sugar.
Sound scratch_sound();

}  // namespace games::cookieneedle
