#pragma once

#include "games/common/game.hpp"

namespace games::popmachine {

/// A silicone dome snapping through, with a note in the machine's own key.
Sound hit_sound(int key);
Sound miss_sound();
Sound win_sound();

}  // namespace games::popmachine
