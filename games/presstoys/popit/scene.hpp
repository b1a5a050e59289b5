/*
 * Declares three scene builders, each taking the root object to build under.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::popit {

void build(Object& root);
void build_treats(Object& root);
void build_animals(Object& root);

}  // namespace games::popit
