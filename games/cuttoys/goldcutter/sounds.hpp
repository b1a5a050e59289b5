#pragma once

#include "games/common/game.hpp"

namespace games::goldcutter {

/// A loop, made to be played about an octave up.
Sound motor_sound();
/// A loop: the teeth in the metal.
Sound grinding_sound();
/// Short, since the next landing is heard only once the last is over.
Sound landing_sound();
Sound coins_sound();
Sound feed_sound();

}  // namespace games::goldcutter
