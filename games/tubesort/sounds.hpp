#pragma once

#include "games/common/game.hpp"

namespace games::tubesort {

/// Longer than the longest pour, and rising as the tube fills.
Sound pour_sound();
Sound clink_sound();
Sound cork_sound();
Sound chime_sound();
Sound fizz_sound();
Sound stars_sound();

}  // namespace games::tubesort
