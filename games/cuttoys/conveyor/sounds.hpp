#pragma once

#include "games/common/game.hpp"

namespace games::conveyor {

/// A moment of the knife in a block; one follows another as it sinks. `crispness` is in 0..1.
Sound cutting_sound(float crispness);
Sound slide_sound();
/// The edge meets the belt.
Sound chop_sound();
Sound plop_sound();
Sound feed_sound();
Sound finished_sound();

}  // namespace games::conveyor
