#pragma once

#include "games/common/game.hpp"

namespace games::cashgun {

/// A loop: the motor, and paper flicking off its roller.
Sound whirr_sound();
/// A wad being riffled, and then slapped home with a till's bell.
Sound riffle_sound();
Sound loaded_sound();

}  // namespace games::cashgun
