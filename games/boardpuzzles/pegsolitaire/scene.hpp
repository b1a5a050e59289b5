/*
 * Declares the call that sets up the whole marble game beneath `root`.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::pegsolitaire {

void build(Object& root);

}  // namespace games::pegsolitaire
