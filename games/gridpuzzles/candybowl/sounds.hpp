#pragma once

#include "games/common/game.hpp"

namespace games::candybowl {

/// A candy drops into the glass bowl.
Sound clink_sound();
/// Every candy is in.
Sound win_sound();
/// A block starts to slide, and settles into its cell.
Sound slide_sound();
Sound settle_sound();

}  // namespace games::candybowl
