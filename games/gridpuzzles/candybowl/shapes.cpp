/*
 * Holds the fixed table of block shapes and answers questions about it. Each shape lists its cells
 * as offsets from a pivot, with the cells to probe from in each direction. One lookup goes from a
 * kind to its shape, the other from loose board cells back to a kind and pivot; both read the same
 * table.
 */
#include "games/gridpuzzles/candybowl/shapes.hpp"

#include <algorithm>

namespace games::candybowl {
namespace {

constexpr IVec2 P{0, 0}, up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
constexpr ProbeRule tag = ProbeRule::Tag;

/// Probes for up, down, left and right.
using Probes = std::array<std::vector<Probe>, 4>;

std::vector<Probe> from(std::initializer_list<IVec2> cells) {
    std::vector<Probe> probes;
    for (const IVec2 cell : cells) probes.push_back({cell});
    return probes;
}

const std::array<BlockShape, kind_count>& shapes() {
    // Rows must stay in the order of `BlockKind`, since a kind is cast to an index here and back.
    // Each probe list names the cells with none of the block's own beyond them that way:
    // `Block1x2` going up probes from its upper cell alone, but going left from both.
    static const std::array<BlockShape, kind_count> table{{
        {"Block1x2", {P, up}, Probes{from({up}), from({P}), from({P, up}), from({P, up})}},
        {"Block1x3",
         {P, up, 2 * up},
         Probes{from({2 * up}), from({P}), from({P, up, 2 * up}), from({P, up, 2 * up})}},
        {"Block2x1", {P, left}, Probes{from({P, left}), from({P, left}), from({left}), from({P})}},
        {"Block3x1",
         {P, left, 2 * left},
         Probes{from({P, left, 2 * left}), from({P, left, 2 * left}), from({2 * left}), from({P})}},
        {"Block_LInvert",
         {P, left, up},
         Probes{from({left, up}), from({left, P}), from({up, left}), from({up, P})}},
        {"Block_LShape",
         {P, right, up},
         Probes{from({right, up}), from({right, P}), from({up, P}), from({up, right})}},
        {"LShape_upside",
         {P, right, down},
         Probes{from({right, P}), from({right, down}), from({down, P}), from({down, right})}},
        {"Shape7",
         {P, left, down},
         Probes{std::vector<Probe>{{left, tag}, {P}}, std::vector<Probe>{{left, tag}, {down, tag}},
                std::vector<Probe>{{down, tag}, {left}}, std::vector<Probe>{{down, tag}, {P}}},
         true},
        {"PlayerMovement",
         {P},
         Probes{std::vector<Probe>{{P, tag}}, std::vector<Probe>{{P, tag}}, std::vector<Probe>{{P, tag}},
                std::vector<Probe>{{P, tag}}},
         true},
    }};
    return table;
}

}  // namespace

IVec2 step_of(Direction direction) {
    switch (direction) {
        case Direction::Up: return up;
        case Direction::Down: return down;
        case Direction::Left: return left;
        case Direction::Right: return right;
    }
    return {};
}

const BlockShape& shape_of(BlockKind kind) {
    return shapes()[static_cast<std::size_t>(kind)];
}

// Tries each given cell as the pivot, which works because every shape includes its own pivot cell.
// Cells (3,2) and (4,2) fail as `Block1x2`, then match `Block2x1` with pivot (4,2), as its other
// cell lies to the left. Empty input or repeated cells match nothing.
std::optional<std::pair<BlockKind, IVec2>> recognise(std::span<const IVec2> cells) {
    // Both lists are sorted the same way, so the order of the caller's cells does not matter.
    const auto less = [](IVec2 a, IVec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::vector<IVec2> given(cells.begin(), cells.end());
    std::ranges::sort(given, less);
    for (int kind = 0; kind < kind_count; ++kind) {
        const BlockShape& shape = shapes()[static_cast<std::size_t>(kind)];
        if (shape.cells.size() != given.size()) continue;
        for (const IVec2 pivot : given) {
            std::vector<IVec2> placed;
            for (const IVec2 cell : shape.cells) placed.push_back(pivot + cell);
            std::ranges::sort(placed, less);
            if (placed == given) return std::pair{static_cast<BlockKind>(kind), pivot};
        }
    }
    return std::nullopt;
}

}  // namespace games::candybowl
