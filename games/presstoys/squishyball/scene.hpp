/*
 * Declares the function that builds the whole toy under a root object.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::squishyball {

void build(Object& root);

}  // namespace games::squishyball
