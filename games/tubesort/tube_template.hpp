#pragma once

#include "games/common/game.hpp"

namespace games::tubesort {

/// An empty tube.
Template tube_template();

}  // namespace games::tubesort
