/*
 * Declares two scene builders, of which build_typewriter is defined in typewriter_scene.cpp.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::keyboard {

void build(Object& root);
void build_typewriter(Object& root);

}  // namespace games::keyboard
