/*
 * Declares the function that fills a root object with the game.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::luckfinder {

void build(Object& root);

}  // namespace games::luckfinder
