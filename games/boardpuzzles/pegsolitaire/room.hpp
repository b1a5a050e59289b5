#pragma once

#include "games/common/game.hpp"

namespace games::pegsolitaire {

/// The sunlit table that the board lies on, and what is left lying about on it: a cup of tea, a pouch
/// and a dish of spare marbles, a pair of books and a pencil, each wholly in view, clear of the board,
/// of each other and of the hub's bar, and smaller or left out where the screen has less room. Its top
/// is at `height`, and the board of `board_radius` in the middle.
void add_room(Object& root, const Camera& camera, float height, float board_radius,
              const MaterialPtr& marble_glass);

}  // namespace games::pegsolitaire
