/*
 * Declares the one function that builds onto a given root object.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::goldcutter {

void build(Object& root);

}  // namespace games::goldcutter
