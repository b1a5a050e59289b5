#pragma once

#include "games/common/game.hpp"

namespace games::dishes {

/// Crockery in a tiled kitchen.
void build(Object& root);
/// Coloured glass in a brick yard at dusk.
void build_bottles(Object& root);

}  // namespace games::dishes
