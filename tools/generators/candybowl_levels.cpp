// Writes the candy bowl's levels: candybowl_levels games/gridpuzzles/candybowl/data/levels.txt
//
// Each level is dealt at random and kept only when it has no dead end: from every position that the
// player can reach, every candy can still be brought into the bowl.
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <unordered_map>

#include "engine/core/random.hpp"
#include "engine/storage/files.hpp"
#include "games/gridpuzzles/candybowl/plan.hpp"

namespace generators::candybowl {
namespace {

using namespace games::candybowl;
using engine::Random;

constexpr std::uint64_t seed = 59;
constexpr int level_count = 19, width = 7, height = 9;
constexpr std::size_t most_positions = 150000;

/// Each of the first nine levels brings in one block; the rest mix them.
constexpr BlockKind introduced[kind_count] = {
    BlockKind::Block2x1,       BlockKind::Block3x1,      BlockKind::Block1x2,
    BlockKind::PlayerMovement, BlockKind::Block1x3,      BlockKind::Block_LShape,
    BlockKind::Block_LInvert,  BlockKind::LShape_upside, BlockKind::Shape7};

struct Difficulty {
    int blocks;
    int candies;
    int fewest_moves;
};

Difficulty difficulty(int index) {
    return {.blocks = std::min(1 + (index + 1) / 3, 3),
            .candies = std::min(2 + index / 4, 5),
            .fewest_moves = std::min(2 + index / 3, 6)};
}

using Grid = std::vector<std::string>;

bool fits(const Grid& grid, BlockKind kind, IVec2 pivot) {
    return std::ranges::all_of(shape_of(kind).cells, [&](IVec2 offset) {
        const IVec2 cell = pivot + offset;
        // The top row stays open for the candies, and nothing touches a block's side.
        if (cell.x < 0 || cell.x >= width || cell.y < 0 || cell.y >= height - 1) return false;
        return grid[static_cast<std::size_t>(height - 1 - cell.y)][static_cast<std::size_t>(cell.x)] == '.';
    });
}

char& at(Grid& grid, IVec2 cell) {
    return grid[static_cast<std::size_t>(height - 1 - cell.y)][static_cast<std::size_t>(cell.x)];
}

std::optional<Grid> deal(int index, Random& random) {
    const Difficulty want = difficulty(index);
    Grid grid(height, std::string(width, '.'));
    for (int block = 0; block < want.blocks; ++block) {
        const BlockKind kind = block == 0 && index < kind_count ? introduced[index]
                               : block == 0                     ? introduced[random.below(kind_count)]
                                            : static_cast<BlockKind>(random.below(kind_count));
        bool placed = false;
        for (int attempt = 0; attempt < 40 && !placed; ++attempt) {
            const IVec2 pivot{random.below(width), random.integer(1, height - 1)};
            if (!fits(grid, kind, pivot)) continue;
            for (const IVec2 offset : shape_of(kind).cells)
                at(grid, pivot + offset) = static_cast<char>('A' + block);
            placed = true;
        }
        if (!placed) return std::nullopt;
    }
    // A candy a column, on the highest thing in it.
    std::vector<int> columns(width);
    std::iota(columns.begin(), columns.end(), 0);
    random.shuffle(columns);
    int candies = 0;
    for (const int x : columns) {
        if (candies == want.candies) break;
        for (int y = height - 2; y >= 0; --y) {
            const char below = at(grid, {x, y});
            if (below == '.') continue;
            if (below != 'c' && y + 1 < height && at(grid, {x, y + 1}) == '.') {
                at(grid, {x, y + 1}) = 'c';
                ++candies;
            }
            break;
        }
    }
    if (candies < std::min(want.candies, 2)) return std::nullopt;
    return grid;
}

struct Position {
    Board board;
    /// Where it was reached from, by which swipe.
    std::size_t parent;
    Swipe swipe;
};

std::vector<Swipe> path_to(const std::vector<Position>& positions, std::size_t index) {
    std::vector<Swipe> path;
    for (; index != 0; index = positions[index].parent) path.push_back(positions[index].swipe);
    std::ranges::reverse(path);
    return path;
}

/// The shortest win, when every position that can be reached can still be won.
std::optional<std::vector<Swipe>> solve_without_dead_ends(const Layout& layout) {
    std::vector<Position> positions{{Board(layout), 0, {}}};
    if (positions.front().board.candy_count() != layout.candies.size()) return std::nullopt;
    std::unordered_map<std::string, std::size_t> seen{{positions.front().board.key(), 0}};
    std::vector<std::vector<std::size_t>> before(1);
    std::optional<std::size_t> first_win;
    for (std::size_t here = 0; here < positions.size(); ++here) {
        if (positions[here].board.is_won()) {
            first_win = first_win.value_or(here);
            continue;
        }
        for (std::size_t block = 0; block < layout.blocks.size(); ++block) {
            for (const Direction direction : directions) {
                if (!positions[here].board.can_move(block, direction)) continue;
                Board next = positions[here].board;
                next.move(block, direction);
                auto [entry, is_new] = seen.try_emplace(next.key(), positions.size());
                if (is_new) {
                    positions.push_back({std::move(next), here, {layout.blocks[block].letter, direction}});
                    before.emplace_back();
                    if (positions.size() > most_positions) return std::nullopt;
                }
                before[entry->second].push_back(here);
            }
        }
    }
    if (!first_win) return std::nullopt;
    // Back from the wins: every position must reach one.
    std::deque<std::size_t> winning;
    std::vector<bool> can_win(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!positions[i].board.is_won()) continue;
        can_win[i] = true;
        winning.push_back(i);
    }
    while (!winning.empty()) {
        const std::size_t won = winning.front();
        winning.pop_front();
        for (const std::size_t earlier : before[won]) {
            if (can_win[earlier]) continue;
            can_win[earlier] = true;
            winning.push_back(earlier);
        }
    }
    if (std::ranges::find(can_win, false) != can_win.end()) return std::nullopt;
    return path_to(positions, *first_win);
}

bool write_levels(const engine::Path& file) {
    Random random(seed);
    std::string text;
    std::vector<bool> kinds_used(kind_count);
    for (int index = 0; index < level_count; ++index) {
        for (int attempt = 1;; ++attempt) {
            if (attempt % 1000 == 0) fmt::print(stderr, "level {}: {} deals\n", index + 1, attempt);
            const auto grid = deal(index, random);
            if (!grid) continue;
            LevelPlan plan{.rows = *grid};
            const Layout layout = layout_of(plan);
            const auto solution = solve_without_dead_ends(layout);
            if (!solution || std::ssize(*solution) < difficulty(index).fewest_moves) continue;
            plan.solution = *solution;
            for (const PlacedBlock& block : layout.blocks)
                kinds_used[static_cast<std::size_t>(block.kind)] = true;
            fmt::print(stderr, "level {}: {} moves, {} candies, after {} deals\n", index + 1,
                       solution->size(), layout.candies.size(), attempt);
            text += plan_text(plan);
            break;
        }
    }
    if (std::ranges::find(kinds_used, false) != kinds_used.end()) return false;
    return engine::write_file(file, text);
}

}  // namespace
}  // namespace generators::candybowl

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: candybowl_levels FILE\n");
        return 2;
    }
    return generators::candybowl::write_levels(argv[1]) ? 0 : 1;
}
