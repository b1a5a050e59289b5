#pragma once

#include "games/common/game.hpp"

namespace games::kaleidoscope {

/// Bits of glass tumbling into a new place.
Sound tumble_sound();
/// One of them, touched.
Sound tinkle_sound();

}  // namespace games::kaleidoscope
