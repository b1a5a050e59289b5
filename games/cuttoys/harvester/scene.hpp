#pragma once

#include "games/common/game.hpp"

namespace games::harvester {

void build(Object& root);
/// The lawn mower: the same game in a garden.
void build_mower(Object& root);

}  // namespace games::harvester
