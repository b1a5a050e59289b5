/*
 * Builds the table, pieces, manager, sounds and counters under a given root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::pairpile {

void build(Object& root);

}  // namespace games::pairpile
