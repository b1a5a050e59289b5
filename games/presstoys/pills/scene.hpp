#pragma once

#include "games/common/game.hpp"

namespace games::pills {

/// Pills in a plastic sorting tray.
void build(Object& root);
/// Marbles in a carved wooden one.
void build_marbles(Object& root);

}  // namespace games::pills
