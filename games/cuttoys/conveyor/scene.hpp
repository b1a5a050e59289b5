/*
 * Declares the one call that builds the slicing game under `root`.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::conveyor {

void build(Object& root);

}  // namespace games::conveyor
