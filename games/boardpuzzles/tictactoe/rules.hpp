#pragma once

#include <array>
#include <optional>

// Boxes are numbered 0 to 8, row by row.
namespace games::tictactoe {

inline constexpr int nobody = 0, player = 1, computer = 2;

using Grid = std::array<int, 9>;

inline constexpr std::array<std::array<int, 3>, 8> lines{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

struct Win {
    int line;
    int owner;
};

/// Of several completed lines, the last in the table.
std::optional<Win> find_win(const Grid& boxes);

/// The computer blocks two of the player's marks that are side by side, and never looks further.
std::optional<int> blocking_move(const Grid& boxes);

}  // namespace games::tictactoe
