/*
 * Finds completed lines and the computer's block by testing tables of box numbers against a grid,
 * which stays unchanged.
 */
#include "games/boardpuzzles/tictactoe/rules.hpp"

#include <algorithm>

namespace games::tictactoe {

std::optional<Win> find_win(const Grid& boxes) {
    std::optional<Win> last;
    for (const int owner : {player, computer}) {
        // The search goes on after a match, so a later line replaces an earlier one, and the
        // computer's lines replace the player's.
        for (int line = 0; line < std::ssize(lines); ++line) {
            if (std::ranges::all_of(lines[line], [&](int box) { return boxes[box] == owner; }))
                last = Win{line, owner};
        }
    }
    return last;
}

std::optional<int> blocking_move(const Grid& boxes) {
    // Two boxes of the player, and the one that they threaten.
    constexpr int rules[][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {2, 1, 0}, {5, 4, 3}, {8, 7, 6},
                                {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {6, 3, 0}, {7, 4, 1}, {8, 5, 2},
                                {0, 4, 8}, {8, 4, 0}, {2, 4, 6}, {6, 4, 2}};
    // The first matching row decides: with the player in 0, 1 and 3, and both 2 and 6 empty, the
    // answer is 2.
    for (const auto& [first, second, threatened] : rules) {
        if (boxes[first] == player && boxes[second] == player && boxes[threatened] == nobody)
            return threatened;
    }
    return std::nullopt;
}

}  // namespace games::tictactoe
