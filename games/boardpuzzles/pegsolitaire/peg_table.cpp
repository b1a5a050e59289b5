/*
 * Keeps the board as a row-by-row grid of 49 flags and applies the rules of jumping to it. Both
 * filling a pattern and making a jump write through one setter that ignores cells off the cross,
 * so the corner flags stay false and a plain count gives the pegs. Making a jump checks nothing,
 * so callers ask first whether it is allowed.
 */
#include "games/boardpuzzles/pegsolitaire/peg_table.hpp"

#include <algorithm>
#include <cstdlib>

namespace games::pegsolitaire {
namespace {

// The seven start patterns side by side; an o is a peg.
// clang-format off
constexpr const char* patterns[PegTable::side] = {
    "  ooo     ooo     ...     ...     .o.     ...     .o.  ",
    "  ooo     ooo     .o.     .o.     ooo     .o.     ooo  ",
    "ooooooo ..ooo.. ..ooo.. ...o... .ooooo. ..ooo.. .ooooo.",
    "ooo.ooo ..o.o.. ...o... .ooooo. ...o... .ooooo. ooo.ooo",
    "ooooooo ....... ...o... ...o... ...o... ooooooo .ooooo.",
    "  ooo     ...     ...     .o.     ooo     ...     ooo  ",
    "  ooo     ...     ...     ...     ooo     ...     .o.  ",
};
// clang-format on

bool is_in_middle(int line) {
    return line >= 2 && line <= 4;
}

}  // namespace

// The range test is needed too: {7, 3} lies in a middle row but off the grid. {0, 2} is a hole,
// {1, 1} is a cut-off corner.
bool PegTable::CheckGamePatternGeneration(pegCoordinates cell) {
    return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < side &&
           (is_in_middle(cell.x) || is_in_middle(cell.y));
}

std::vector<pegCoordinates> PegTable::holes() {
    std::vector<pegCoordinates> cells;
    for (int i = 0; i < side * side; ++i) {
        if (CheckGamePatternGeneration({i % side, i / side})) cells.push_back({i % side, i / side});
    }
    return cells;
}

// Each pattern takes 8 characters, its 7 columns and a space, so level 2 reads cell {3, 2} at
// character 19 of row 2, a peg.
void PegTable::resetGamePattern(int level) {
    const bool is_known = level >= 0 && level < pattern_count;
    for (const pegCoordinates cell : holes())
        SetGameLogicTableValue(cell, is_known && patterns[cell.y][level * (side + 1) + cell.x] == 'o');
}

void PegTable::SetGameLogicTableValue(pegCoordinates cell, bool peg) {
    if (CheckGamePatternGeneration(cell)) gameStyle[cell.y * side + cell.x] = peg;
}

int PegTable::totalBallsRemaining() const {
    return static_cast<int>(std::ranges::count(gameStyle, true));
}

bool PegTable::allows(const Jump& jump) const {
    const int across = std::abs(jump.to.x - jump.from.x), down = std::abs(jump.to.y - jump.from.y);
    // Lets through 2 + 0 and 0 + 2 but not the diagonal 1 + 1, so over() is a whole cell. The
    // target needs its own board check, because has_peg() is also false off the board.
    return across + down == 2 && across != down && has_peg(jump.from) && has_peg(jump.over()) &&
           CheckGamePatternGeneration(jump.to) && !has_peg(jump.to);
}

void PegTable::make(const Jump& jump) {
    SetGameLogicTableValue(jump.from, false);
    SetGameLogicTableValue(jump.over(), false);
    SetGameLogicTableValue(jump.to, true);
}

std::vector<PegTable::Jump> PegTable::jumps() const {
    std::vector<Jump> possible;
    for (const pegCoordinates from : holes()) {
        // Steps that leave the board are dropped by allows().
        for (const pegCoordinates step : {pegCoordinates{0, -2}, {2, 0}, {0, 2}, {-2, 0}}) {
            if (const Jump jump{from, {from.x + step.x, from.y + step.y}}; allows(jump))
                possible.push_back(jump);
        }
    }
    return possible;
}

}  // namespace games::pegsolitaire
