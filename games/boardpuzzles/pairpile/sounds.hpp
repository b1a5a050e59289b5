#pragma once

#include "games/common/game.hpp"

namespace games::pairpile {

/// Two toys become one: a pop and a sparkle.
Sound match_sound();
Sound whoosh_sound();
/// A toy that does not belong in the slot springs back.
Sound boing_sound();
/// Vinyl toys knocking together.
Sound knock_sound();
/// A new pile tumbling out.
Sound pour_sound();

}  // namespace games::pairpile
