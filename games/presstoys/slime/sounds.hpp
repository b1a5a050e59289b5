#pragma once

#include "games/common/game.hpp"

namespace games::slime {

/// Slime being kneaded; a loop.
Sound knead_sound();
/// A finger sinking in, and coming unstuck.
Sound squelch_sound();
Sound unstick_sound();

}  // namespace games::slime
