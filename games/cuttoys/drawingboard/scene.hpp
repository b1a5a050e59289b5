/*
 * Declares the function that builds the game under a root object.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::drawingboard {

void build(Object& root);

}  // namespace games::drawingboard
