/*
 * Declares the one call that builds the game under a root object.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::wordcolour {

void build(Object& root);

}  // namespace games::wordcolour
