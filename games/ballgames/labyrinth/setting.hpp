#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// The room that a board lies in.
struct TableLook {
    /// The paint on the table's planks.
    Colour paint;
    /// The mug's glaze, and the pencil's lacquer.
    Colour glaze;
    Colour pencil;
};

/// The painted plank table that the board lies on, the lamp light pooled on it, a few things left
/// lying about, and the light over it all. The board's top is at y = 0 and its underside at
/// `table_height`.
void add_table(Object& root, Vec2 board_size, float table_height, const TableLook& look);

}  // namespace games::labyrinth
