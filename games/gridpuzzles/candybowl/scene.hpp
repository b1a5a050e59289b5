/*
 * Builds the whole game under the given root: camera, table, levels and controls.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::candybowl {

void build(Object& root);

}  // namespace games::candybowl
