#pragma once

#include "games/common/game.hpp"

namespace games {

/// Bright metal for flat things such as blades and ingots, which mirror too little of the studio to shine
/// by themselves. Bands of light slide over it as it moves.
MaterialPtr polished_metal(Colour colour = {});

}  // namespace games
