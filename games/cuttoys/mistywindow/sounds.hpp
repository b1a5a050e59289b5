#pragma once

#include "games/common/game.hpp"

namespace games::mistywindow {

/// A palm rubbing wet glass, looping while the finger wipes.
Sound wipe_sound();
/// A coin scraping a scratch card, looping while the finger scratches.
Sound scratch_sound();

}  // namespace games::mistywindow
