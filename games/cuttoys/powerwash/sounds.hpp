#pragma once

#include "games/common/game.hpp"

namespace games::powerwash {

/// The jet leaving the nozzle, with the pump behind it: a loop.
Sound jet_sound();
/// Water drumming on a hard surface: a loop.
Sound splatter_sound();

}  // namespace games::powerwash
