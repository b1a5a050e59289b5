#pragma once

#include "games/common/game.hpp"

namespace games::penalty {

/// The penalty kick: a stadium, a goal and a keeper, five shots a round.
void build(Object& root);

}  // namespace games::penalty
