#pragma once

#include "games/common/game.hpp"

namespace games::pegsolitaire {

/// The limewashed planks and the linen cloth that the board lies on, with the window's light falling
/// across both and the board's shadow in it. All of it is painted in, so the table takes no shadow
/// map. Its top is at the table object's origin; the board of `board_radius` stands in the middle.
void add_tabletop(Object& table, float board_radius);

}  // namespace games::pegsolitaire
