/*
 * Declares two scene builders that take the root to build under.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::lightswitches {

void build(Object& root);
void build_garden(Object& root);

}  // namespace games::lightswitches
