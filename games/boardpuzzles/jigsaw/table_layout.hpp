#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

/// Where the tray stands and the loose pieces lie on a screen of a given shape. The tray keeps to the
/// top and the pieces take the room left beside and below it, each in a cell of its own, so that
/// none covers another and all of them stay in reach.
struct TableLayout {
    /// The part of the table that fills the screen below the hub's buttons, centred on the origin.
    Vec2 view;
    Vec2 tray_centre;
    std::vector<Vec2> scatter_places;
};

struct TableLayoutDef {
    /// Width over height of the screen's free part.
    float aspect = 0.6f;
    int columns = 3, rows = 4;
    /// The side of a piece's square on the table.
    float square = 1;
    /// The tray's rim round the picture.
    float rim = 0.2f;
    /// The cell that a loose piece needs, tabs included.
    float cell = 1.6f;
    /// Kept clear at the screen's edges, and between the tray and the pieces.
    float edge = 0.25f, gap = 0.25f;
    /// How far neighbours sit off line; the edges must leave room for it.
    float stagger = 0;
};

/// The smallest view, and so the largest tray, that holds every piece.
TableLayout lay_out_table(const TableLayoutDef& def);

}  // namespace games::jigsaw
