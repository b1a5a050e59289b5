/*
 * Declares the one call that builds this scene under a given root object.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::numberblocks {

void build(Object& root);

}  // namespace games::numberblocks
