/*
 * Declares the one function that fills a root object with the game's scene.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::twistycube {

void build(Object& root);

}  // namespace games::twistycube
