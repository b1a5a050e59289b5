#pragma once

#include "games/common/game.hpp"

namespace games::papertoss {

/// A desk, a waste-paper basket and a sunny study.
void build(Object& root);

}  // namespace games::papertoss
