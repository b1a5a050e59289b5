/*
 * Declares the one call that fills a root with the money gun scene.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::cashgun {

void build(Object& root);

}  // namespace games::cashgun
