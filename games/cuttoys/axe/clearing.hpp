#pragma once

#include "games/common/game.hpp"

namespace games::axe {

/// The forest floor at a height, with trees, a woodpile, toadstools and flowers round its middle.
void add_clearing(Object& root, float ground_height, const MaterialPtr& timber);

}  // namespace games::axe
