#pragma once

#include "games/common/game.hpp"

namespace games::infinityloop {

/// A wooden tile turns a quarter: a short slide and a soft click.
Sound turn_sound();

}  // namespace games::infinityloop
