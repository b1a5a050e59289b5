/*
 * Declares two effects, each synthesised anew when its function is called.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::numberblocks {

Sound knock_sound();
Sound slide_sound();

}  // namespace games::numberblocks
