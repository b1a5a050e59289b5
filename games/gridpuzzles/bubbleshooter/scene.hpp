/*
 * Declares the entry point that builds the bubble game's whole scene.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::bubbleshooter {

void build(Object& root);

}  // namespace games::bubbleshooter
