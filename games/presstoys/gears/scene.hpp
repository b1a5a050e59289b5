/*
 * Offers the one call that builds the gear toy under a root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::gears {

void build(Object& root);

}  // namespace games::gears
