/*
 * Declares the function that builds the washing game on a root object.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::powerwash {

void build(Object& root);

}  // namespace games::powerwash
