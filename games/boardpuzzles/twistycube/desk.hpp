#pragma once

#include "games/common/game.hpp"

namespace games::twistycube {

/// The top of the stand beneath the floating cube: a turning cube's corners stay above it.
inline constexpr float stand_top = -2.7f;

/// A wooden desk in a soft studio, with the cube's stand and a few things beside it. Nothing here has a
/// collider, so a drag that starts on any of it turns the whole cube.
void add_desk(Object& root);

}  // namespace games::twistycube
