/*
 * Offers the one call that builds the sparkler toy.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::sparklers {

void build(Object& root);

}  // namespace games::sparklers
