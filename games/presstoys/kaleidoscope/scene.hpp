/*
 * Offers the one call that builds the kaleidoscope under a root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::kaleidoscope {

void build(Object& root);

}  // namespace games::kaleidoscope
