#pragma once

#include "games/common/game.hpp"

namespace games::pegsolitaire {

/// A marble being touched, landing in its hollow, and many being poured onto the board.
Sound click_sound();
Sound land_sound();
Sound pour_sound();
/// A phrase on glass, rising for a win and falling for a loss.
Sound verdict_sound(bool is_win);

}  // namespace games::pegsolitaire
