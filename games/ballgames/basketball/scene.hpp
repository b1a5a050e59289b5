#pragma once

#include "games/common/game.hpp"

namespace games::basketball {

/// A hoop on a park court at sundown.
void build(Object& root);

}  // namespace games::basketball
