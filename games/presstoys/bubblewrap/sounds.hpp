#pragma once

#include "games/common/game.hpp"

namespace games::bubblewrap {

/// Thin film giving way.
Sound crack_sound();
/// A new sheet being laid down.
Sound rustle_sound();

}  // namespace games::bubblewrap
