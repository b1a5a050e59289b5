/*
 * Offers one call that builds the flip book under a root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::flipbook {

void build(Object& root);

}  // namespace games::flipbook
