#pragma once

#include "games/common/game.hpp"

namespace games::keyboard {

/// A thick plastic cap bottoming out. `pitch` is lower for a larger one.
Sound thock_sound(float pitch);

/// A type bar hitting paper.
Sound type_bar_sound();
/// The carriage stepping on with nothing printed.
Sound escapement_sound();
/// The bell, and the carriage running back.
Sound carriage_return_sound();

}  // namespace games::keyboard
