/*
 * Declares the function that builds the whole game under `root`.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::tubesort {

void build(Object& root);

}  // namespace games::tubesort
