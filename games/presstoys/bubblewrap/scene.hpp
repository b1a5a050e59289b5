/*
 * Declares the call that assembles the bubble wrap toy under root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::bubblewrap {

void build(Object& root);

}  // namespace games::bubblewrap
