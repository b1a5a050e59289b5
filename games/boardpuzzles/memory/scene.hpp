#pragma once

#include "games/common/game.hpp"

namespace games::memory {

/// Nine garden birds, each with its song.
void build(Object& root);
/// Nine instruments on a stage, each with its sound.
void build_music(Object& root);

}  // namespace games::memory
