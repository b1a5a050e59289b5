#pragma once

#include "games/common/game.hpp"

namespace games::cans {

/// Stacks of tin cans in a fairground booth.
void build(Object& root);

}  // namespace games::cans
