/*
 * Declares the function that builds the breathing scene under root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::breathe {

void build(Object& root);

}  // namespace games::breathe
