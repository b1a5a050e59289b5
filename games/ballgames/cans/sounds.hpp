#pragma once

#include "games/common/game.hpp"

namespace games::cans {

/// A can under the ball, against another can, and landing in the pit.
Sound hit_sound();
Sound clatter_sound();
Sound drop_sound();
/// Something flying into the curtain.
Sound thud_sound();
Sound blast_sound();

}  // namespace games::cans
