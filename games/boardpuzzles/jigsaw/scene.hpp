/*
 * Declares build, which takes the scene's root object by reference.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

void build(Object& root);

}  // namespace games::jigsaw
