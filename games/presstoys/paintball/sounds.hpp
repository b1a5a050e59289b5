#pragma once

#include "games/common/game.hpp"

namespace games::paintball {

Sound splat_sound();
/// A wet cloth over the canvas.
Sound wipe_sound();

}  // namespace games::paintball
