#pragma once

#include "games/common/game.hpp"

namespace games::papertoss {

/// A paper ball in the hand, and landing.
Sound scrunch_sound();
Sound rustle_sound();
/// The basket taking a ball, and whirling itself empty.
Sound chime_sound();
Sound whirr_sound();

}  // namespace games::papertoss
