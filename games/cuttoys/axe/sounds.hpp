#pragma once

#include "games/common/game.hpp"

namespace games::axe {

/// Three ways for a log to split.
std::vector<Sound> splitting_sounds();
/// The blade in the chopping block.
Sound thud_sound();
Sound swish_sound();
/// Wood lands on wood or on earth.
Sound knock_sound();

}  // namespace games::axe
