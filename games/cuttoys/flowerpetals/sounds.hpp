#pragma once

#include "games/common/game.hpp"

namespace games::flowerpetals {

/// A petal coming loose: a soft, silky flick.
Sound petal_sound();
/// A new flower opening.
Sound bloom_sound();
/// The last petal of a flower landing in the basket.
Sound plucked_sound();

}  // namespace games::flowerpetals
