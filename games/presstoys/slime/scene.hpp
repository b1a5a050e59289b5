/*
 * Declares build, which sets the whole game up under root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::slime {

void build(Object& root);

}  // namespace games::slime
