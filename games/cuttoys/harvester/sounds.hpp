#pragma once

#include "games/common/game.hpp"

namespace games::harvester {

/// A diesel's rumble with the reel's clatter, as a loop.
Sound combine_sound();
/// A small engine's buzz with the blades' whirr, as a loop.
Sound mower_sound();
/// Stalks cut and swallowed.
Sound crop_sound();
/// Grass cut.
Sound grass_sound();

}  // namespace games::harvester
