#pragma once

#include "games/common/game.hpp"

namespace games::dishes {

/// Both crashes are over by the time that the pieces vanish.
Sound china_crash();
Sound glass_crash();
Sound whoosh_sound();
/// Air across a bottle's mouth.
Sound hoot_sound();

}  // namespace games::dishes
