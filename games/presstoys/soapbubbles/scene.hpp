/*
 * Two entry points, each filling the given root with one scene.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::soapbubbles {

void build(Object& root);
void build_balloons(Object& root);

}  // namespace games::soapbubbles
