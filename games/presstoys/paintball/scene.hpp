#pragma once

#include "games/common/game.hpp"

namespace games::paintball {

/// Paint balls and a big canvas in a painter's studio.
void build(Object& root);

}  // namespace games::paintball
