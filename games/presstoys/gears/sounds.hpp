#pragma once

#include "games/common/game.hpp"

namespace games::gears {

/// It restarts on every frame of a drag, so it is over within one.
Sound click_sound();
Sound grip_sound();

}  // namespace games::gears
