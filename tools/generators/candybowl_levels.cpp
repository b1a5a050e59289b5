// Writes the candy bowl's levels: candybowl_levels games/gridpuzzles/candybowl/data/levels.txt
//
// Each level is dealt at random and kept only when it has no dead end: from every position that the
// player can reach, every candy can still be brought into the bowl. Boards are dealt with two candies;
// a level with more adds them one at a time to a board that works, each where it still works.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <numeric>
#include <thread>
#include <unordered_map>

#include "engine/core/random.hpp"
#include "engine/storage/files.hpp"
#include "games/gridpuzzles/candybowl/plan.hpp"
#include "tools/generators/candybowl_search.hpp"

namespace generators::candybowl {
namespace {

using namespace games::candybowl;
using engine::Random;

constexpr std::uint64_t seed = 59;
constexpr int level_count = 19;
/// Open boards have more positions than can be searched; packed ones are the puzzles.
constexpr std::size_t most_positions = 30000;
/// From this level on, boards are crowded.
constexpr int crowded_from = 9;
/// From this level on, blocks are mostly the larger shapes, which have fewer ways to go.
constexpr int large_from = 6;
/// Rows at the top that no block starts in, so that candies have room to tumble in from above.
constexpr int open_rows = 1;
/// Candies dealt with the blocks; the rest are added to boards that work.
constexpr int dealt_candies = 2;

/// Each of the first nine levels brings in one block; the rest mix them.
constexpr BlockKind introduced[kind_count] = {
    BlockKind::Block2x1,       BlockKind::Block3x1,      BlockKind::Block1x2,
    BlockKind::PlayerMovement, BlockKind::Block1x3,      BlockKind::Block_LShape,
    BlockKind::Block_LInvert,  BlockKind::LShape_upside, BlockKind::Shape7};

/// Candies by level: two to begin with, then mostly three, and four on a few of the crowded boards.
constexpr std::array<int, level_count> candies{2, 3, 2, 3, 3, 2, 3, 3, 3, 3, 3, 2, 4, 3, 3, 4, 3, 3, 4};

struct Difficulty {
    int width, height;
    int blocks;
    /// The chance of a wall in each cell of a column without a candy.
    float walls;
    int candies;
    /// The shortest win lies within these.
    int fewest_moves, most_moves;
    /// Open cells below the rows that candies tumble in through, at most.
    int most_free;
};

/// A gentle rise: boards packed with blocks from the start, the later ones larger and fuller still, and
/// longer to clear. A packed board is a rich one, and the only kind whose positions can all be searched:
/// blocks in open room roam too freely.
Difficulty difficulty(int index) {
    const bool crowded = index >= crowded_from;
    const int least = crowded ? 6 + (index - crowded_from) / 2 : 3 + index * 6 / 18;
    const int width = 6, height = crowded ? 9 : 8;
    return {.width = width,
            .height = height,
            .blocks = crowded ? 7 + (index - crowded_from) / 8 : 6 + index / 5,
            .walls = 0.25f,
            .candies = candies[index],
            .fewest_moves = least,
            .most_moves = least + 8,
            .most_free = width * (height - open_rows) * 3 / 8};
}

using Grid = std::vector<std::string>;

struct Dealer {
    Difficulty want;
    Grid grid;

    char& at(IVec2 cell) {
        return grid[static_cast<std::size_t>(want.height - 1 - cell.y)][static_cast<std::size_t>(cell.x)];
    }
    bool is_inside(IVec2 cell) const {
        return cell.x >= 0 && cell.x < want.width && cell.y >= 0 && cell.y < want.height;
    }
    bool fits(BlockKind kind, IVec2 pivot) {
        return std::ranges::all_of(shape_of(kind).cells, [&](IVec2 offset) {
            const IVec2 cell = pivot + offset;
            return is_inside(cell) && cell.y < want.height - open_rows && at(cell) == '.';
        });
    }
    bool place(BlockKind kind, char letter, Random& random) {
        std::vector<IVec2> fitting;
        for (int y = 0; y < want.height - open_rows; ++y)
            for (int x = 0; x < want.width; ++x)
                if (fits(kind, {x, y})) fitting.push_back({x, y});
        if (fitting.empty()) return false;
        // Low rows are likelier, so that the blocks pile up like a stack of toys.
        const auto count = static_cast<int>(fitting.size());
        const IVec2 pivot =
            fitting[static_cast<std::size_t>(std::min(random.below(count), random.below(count)))];
        for (const IVec2 offset : shape_of(kind).cells) at(pivot + offset) = letter;
        return true;
    }
    /// Open cells below the rows that candies tumble in through: the room the blocks have to roam.
    int free_cells() {
        int free = 0;
        for (int y = 0; y < want.height - open_rows; ++y)
            for (int x = 0; x < want.width; ++x) free += at({x, y}) == '.';
        return free;
    }
};

BlockKind pick_kind(int index, int block, Random& random) {
    if (block == 0) return index < kind_count ? introduced[index] : introduced[random.below(kind_count)];
    // Fuller boards take mostly the three-cell shapes: small blocks roam too freely to search.
    constexpr BlockKind large[] = {BlockKind::Block1x3,      BlockKind::Block3x1,
                                   BlockKind::Block_LShape,  BlockKind::Block_LInvert,
                                   BlockKind::LShape_upside, BlockKind::Shape7};
    if (index >= large_from && random.chance(0.7f)) return random.pick(large);
    // Until a shape is introduced, the level keeps to those already met.
    const int known = std::min(index + 1, kind_count);
    return introduced[random.below(known)];
}

/// Why deals were thrown away, for tuning; each worker keeps its own.
thread_local std::map<std::string, int> rejections;

std::optional<Grid> deal(int index, Random& random) {
    Dealer dealer{difficulty(index), {}};
    dealer.want.candies = std::min(dealer.want.candies, dealt_candies);
    const Difficulty& want = dealer.want;
    dealer.grid.assign(static_cast<std::size_t>(want.height), std::string(want.width, '.'));
    // A candy a column: a candy keeps to its column as it falls, so two can never come to rest on each
    // other, and a wall in any other column can never catch one.
    std::vector<int> columns(static_cast<std::size_t>(want.width));
    std::iota(columns.begin(), columns.end(), 0);
    random.shuffle(columns);
    const std::vector<int> candy_columns(columns.begin(), columns.begin() + want.candies);
    for (auto column = columns.begin() + want.candies; column != columns.end(); ++column)
        for (int y = 0; y < want.height - open_rows; ++y)
            if (random.chance(want.walls)) dealer.at({*column, y}) = '#';
    for (int block = 0; block < want.blocks; ++block)
        if (!dealer.place(pick_kind(index, block, random), static_cast<char>('A' + block), random))
            return std::nullopt;
    for (const int x : candy_columns) {
        int y = want.height - 1;
        while (y > 0 && dealer.at({x, y - 1}) == '.') --y;
        const char below = y > 0 ? dealer.at({x, y - 1}) : '.';
        if (below < 'A' || below > 'Z') return std::nullopt;
        dealer.at({x, y}) = 'c';
        // Above its candy a column may have walls too: a candy never rises to meet them.
        for (int above = y + 2; above < want.height - open_rows; ++above)
            if (dealer.at({x, above}) == '.' && random.chance(want.walls)) dealer.at({x, above}) = '#';
    }
    if (dealer.free_cells() > want.most_free) {
        ++rejections["too much room"];
        return std::nullopt;
    }
    return dealer.grid;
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

/// The shortest win on the game's own model, when every position that can be reached can still be won:
/// the check of what the packed search finds.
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
                if (next.has_stacked_candy()) {
                    ++rejections["stacked"];
                    return std::nullopt;
                }
                auto [entry, is_new] = seen.try_emplace(next.key(), positions.size());
                if (is_new) {
                    positions.push_back({std::move(next), here, {layout.blocks[block].letter, direction}});
                    before.emplace_back();
                    if (positions.size() > most_positions) {
                        ++rejections["too many positions"];
                        return std::nullopt;
                    }
                }
                before[entry->second].push_back(here);
            }
        }
    }
    if (!first_win) {
        ++rejections["no win"];
        return std::nullopt;
    }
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
    if (std::ranges::find(can_win, false) != can_win.end()) {
        ++rejections["dead end"];
        return std::nullopt;
    }
    return path_to(positions, *first_win);
}

struct Level {
    LevelPlan plan;
    std::vector<BlockKind> kinds;
};

struct Searched {
    Grid grid;
    std::vector<Swipe> solution;
};

/// The shortest win of a board without dead ends.
std::optional<Searched> search(const Grid& grid) {
    const Layout layout = layout_of({.rows = grid});
    if (!PackedSearch::can_pack(layout)) {
        ++rejections["cannot pack"];
        return std::nullopt;
    }
    PackedSearch::Verdict verdict = PackedSearch(layout).solve_without_dead_ends(most_positions);
    if (!verdict.shortest_win) {
        ++rejections[verdict.rejected];
        return std::nullopt;
    }
    return Searched{grid, std::move(*verdict.shortest_win)};
}

int candies_on(const Grid& grid) {
    int count = 0;
    for (const std::string& row : grid) count += static_cast<int>(std::ranges::count(row, 'c'));
    return count;
}

/// One more candy on a board without dead ends, where the board still has none. It rests on a block,
/// in a column that holds no candy and no wall beneath it, so that it can always fall.
std::optional<Searched> add_candy(const Searched& board, Random& random) {
    const auto height = static_cast<int>(board.grid.size()), width = static_cast<int>(board.grid[0].size());
    const auto at = [&](IVec2 cell) {
        return board.grid[static_cast<std::size_t>(height - 1 - cell.y)][static_cast<std::size_t>(cell.x)];
    };
    std::vector<IVec2> spots;
    for (int x = 0; x < width; ++x) {
        bool has_candy = false;
        for (int y = 0; y < height; ++y) has_candy = has_candy || at({x, y}) == 'c';
        if (has_candy) continue;
        // Above a wall, a candy could never fall through.
        for (int y = 1; y < height && at({x, y - 1}) != '#'; ++y)
            if (at({x, y}) == '.' && std::isupper(static_cast<unsigned char>(at({x, y - 1}))))
                spots.push_back({x, y});
    }
    random.shuffle(spots);
    for (const IVec2 spot : spots) {
        Grid grid = board.grid;
        grid[static_cast<std::size_t>(height - 1 - spot.y)][static_cast<std::size_t>(spot.x)] = 'c';
        if (auto found = search(grid)) return found;
    }
    ++rejections["no room for a candy"];
    return std::nullopt;
}

/// Deals level `index` until one passes. Each level has its own seed, so that they can be made at once.
Level make_level(int index) {
    Random random(seed * 1000 + static_cast<std::uint64_t>(index));
    const Difficulty want = difficulty(index);
    rejections.clear();
    for (int attempt = 1;; ++attempt) {
        if (attempt % 20000 == 0) {
            fmt::print(stderr, "level {}: {} deals:", index + 1, attempt);
            for (const auto& [why, count] : rejections) fmt::print(stderr, " {} {},", why, count);
            fmt::print(stderr, "\n");
        }
        const auto grid = deal(index, random);
        if (!grid) {
            ++rejections["no deal"];
            continue;
        }
        // Boards with two candies come readily; more are added one at a time to those that work.
        auto found = search(*grid);
        while (found && candies_on(found->grid) < want.candies) found = add_candy(*found, random);
        if (!found) continue;
        const auto moves = std::ssize(found->solution);
        if (moves < want.fewest_moves || moves > want.most_moves) {
            ++rejections[moves < want.fewest_moves ? "too short" : "too long"];
            continue;
        }
        LevelPlan plan{.rows = found->grid, .solution = found->solution};
        const Layout layout = layout_of(plan);
        // The game's own model has the last word.
        const auto checked = solve_without_dead_ends(layout);
        if (!checked || checked->size() != plan.solution.size())
            throw std::logic_error(fmt::format("level {}: the packed search disagrees", index + 1));
        fmt::print(stderr, "level {}: {} blocks, {} moves, {} candies, after {} deals\n", index + 1,
                   layout.blocks.size(), moves, layout.candies.size(), attempt);
        Level level{std::move(plan), {}};
        for (const PlacedBlock& block : layout.blocks) level.kinds.push_back(block.kind);
        return level;
    }
}

bool write_levels(const engine::Path& file) {
    constexpr int workers = 2;
    std::vector<Level> levels(level_count);
    std::atomic<int> next_index = 0;
    {
        std::vector<std::jthread> threads;
        for (int worker = 0; worker < workers; ++worker)
            threads.emplace_back([&] {
                for (int index; (index = next_index++) < level_count;)
                    levels[static_cast<std::size_t>(index)] = make_level(index);
            });
    }
    std::string text;
    std::vector<bool> kinds_used(kind_count);
    for (const Level& level : levels) {
        text += plan_text(level.plan);
        for (const BlockKind kind : level.kinds) kinds_used[static_cast<std::size_t>(kind)] = true;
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
