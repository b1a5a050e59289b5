#pragma once

#include "games/common/game.hpp"

namespace games::cornpipe {

/// A cutter ring climbing an endless corn cob, cutting the kernels while the screen is held.
void build(Object& root);

}  // namespace games::cornpipe
