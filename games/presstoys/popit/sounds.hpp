#pragma once

#include "games/common/game.hpp"

namespace games::popit {

/// Silicone snapping through. `hz` sets how plump it sounds.
Sound pop_sound(float hz);
Sound flip_sound();

}  // namespace games::popit
