#pragma once

#include "games/common/game.hpp"

namespace games::basketball {

/// The ball on the court, the board and the rim, and through the net.
Sound bounce_sound();
Sound board_sound();
Sound rim_sound();
Sound swish_sound();

}  // namespace games::basketball
