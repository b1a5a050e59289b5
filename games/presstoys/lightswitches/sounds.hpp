#pragma once

#include "games/common/game.hpp"

namespace games::lightswitches {

/// A plastic rocker going over.
Sound rocker_sound();
/// A bulb's faint ring as it warms.
Sound filament_sound();

/// A sprung brass lever on a board.
Sound lever_sound();
/// A gas mantle catching.
Sound gas_sound();
/// These two loop.
Sound wind_chimes_sound();
Sound frogs_sound();

}  // namespace games::lightswitches
