/*
 * Declares the call that builds the axe game under `root`.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::axe {

void build(Object& root);

}  // namespace games::axe
