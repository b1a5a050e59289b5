#pragma once

#include <array>
#include <compare>
#include <optional>
#include <vector>

namespace games::pegsolitaire {

/// A column from the left and a row from the top, each 0 to 6.
struct pegCoordinates {
    int x = 0, y = 0;

    bool bothEquals(int other_x, int other_y) const { return x == other_x && y == other_y; }
    auto operator<=>(const pegCoordinates&) const = default;
};

/// Which holes of the cross hold a peg.
class PegTable {
public:
    static constexpr int side = 7, pattern_count = 7;
    static constexpr pegCoordinates centre{3, 3};

    struct Jump {
        pegCoordinates from, to;

        pegCoordinates over() const { return {(from.x + to.x) / 2, (from.y + to.y) / 2}; }
    };

    static bool CheckGamePatternGeneration(pegCoordinates cell);
    /// The 33 cells of the board, in reading order.
    static std::vector<pegCoordinates> holes();

    /// A level outside the patterns leaves the board empty.
    void resetGamePattern(int level);
    bool has_peg(pegCoordinates cell) const {
        return CheckGamePatternGeneration(cell) && gameStyle[cell.y * side + cell.x];
    }
    /// A cell off the board is ignored.
    void SetGameLogicTableValue(pegCoordinates cell, bool peg);
    int totalBallsRemaining() const;

    bool allows(const Jump& jump) const;
    void make(const Jump& jump);
    std::vector<Jump> jumps() const;
    bool gameOver() const { return jumps().empty(); }

    auto operator<=>(const PegTable&) const = default;

private:
    std::array<bool, side * side> gameStyle{};
};

}  // namespace games::pegsolitaire
