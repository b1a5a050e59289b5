#pragma once

#include "games/common/game.hpp"

namespace games::sparklers {

/// A match being struck.
Sound match_sound();
/// A burning sparkler. It loops.
Sound crackle_sound();
/// A firework far off over water, with or without crackling stars.
Sound boom_sound(bool crackles);
/// Crickets by a lake. It loops.
Sound night_sound();

}  // namespace games::sparklers
