#pragma once

#include "games/common/game.hpp"

namespace games::match3 {

/// A snack slides past its neighbour: a soft brush and a little wooden knock.
Sound snack_swap_sound();
/// Snacks are gobbled: a crunch with a bright chime over it.
Sound snack_match_sound();
/// Two jewels slide over velvet and touch: a glassy clink.
Sound jewel_swap_sound();
/// Jewels vanish in a shimmer of small bells.
Sound jewel_match_sound();

}  // namespace games::match3
