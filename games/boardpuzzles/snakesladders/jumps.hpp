/*
 * Keeps the board's ladders and snakes in one table and looks up where a walk's last square leads.
 */
#pragma once

#include <array>
#include <optional>

namespace games::snakesladders {

/// A walk that ends on `from` carries the token on to `to`.
struct Jump {
    int from, to;

    bool is_ladder() const { return to > from; }
};

// No `from` occurs twice and no `to` is another jump's `from`, so one jump never sets off a
// second.
inline constexpr std::array<Jump, 11> jumps{{{4, 24},
                                             {10, 32},
                                             {19, 37},
                                             {40, 77},
                                             {46, 64},
                                             {70, 91},
                                             {26, 8},
                                             {63, 20},
                                             {84, 47},
                                             {92, 35},
                                             {97, 7}}};

inline constexpr int last_square = 100;

// Empty for a square with no jump: 26 gives 8, while 24 gives nothing.
constexpr std::optional<int> jump_from(int waypoint) {
    for (const Jump& jump : jumps) {
        if (jump.from == waypoint) return jump.to;
    }
    return std::nullopt;
}

}  // namespace games::snakesladders
