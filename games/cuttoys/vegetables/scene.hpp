/*
 * Declares the function that builds this scene on a given root object.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::vegetables {

void build(Object& root);

}  // namespace games::vegetables
