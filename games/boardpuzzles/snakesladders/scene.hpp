/*
 * Declares the call that builds the whole game under `root`.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::snakesladders {

void build(Object& root);

}  // namespace games::snakesladders
