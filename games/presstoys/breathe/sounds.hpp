#pragma once

#include "games/common/game.hpp"

namespace games::breathe {

/// A bowl struck softly, then a long breath that rises or falls.
Sound breath_sound(bool is_inhale, float seconds);
Sound droplet_sound();

}  // namespace games::breathe
