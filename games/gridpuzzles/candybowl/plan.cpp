/*
 * Turns level text into plans, plans into grid layouts, and plays a layout as a board without
 * physics. Text is parsed into rows and a solution, the rows become walls, candies and recognised
 * blocks, and a board made from them lets candies fall after each move. The grid's cells, the
 * blocks' pivots and the candy list describe one position and are changed together. Candies that
 * pass the bottom row leave the board.
 */
#include "games/gridpuzzles/candybowl/plan.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace games::candybowl {
namespace {

// An arrow's place in this string is used both as an index into directions and as the number of a
// Direction, so the three must keep one order.
constexpr std::string_view solve_word = "solve", arrows = "^v<>";

bool less(IVec2 a, IVec2 b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

}  // namespace

// A plan is complete at its solve line, such as "solve A> Bv"; the rows gathered before it belong
// to it, and blank lines are skipped.
std::vector<LevelPlan> parse_plans(std::string_view text) {
    std::vector<LevelPlan> plans;
    LevelPlan plan;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (!line.starts_with(solve_word)) {
            plan.rows.push_back(line);
            continue;
        }
        std::istringstream swipes(line.substr(solve_word.size()));
        for (std::string swipe; swipes >> swipe;) {
            // A swipe that is not two characters long is looked up as '?', which is no arrow, so
            // it fails in the same way as a wrong arrow.
            const auto arrow = arrows.find(swipe.size() == 2 ? swipe[1] : '?');
            if (arrow == std::string_view::npos) throw std::invalid_argument("bad swipe " + swipe);
            plan.solution.push_back({swipe[0], directions[arrow]});
        }
        // Hands over the finished plan and leaves an empty one for the next rows.
        plans.push_back(std::exchange(plan, {}));
    }
    return plans;
}

std::string plan_text(const LevelPlan& plan) {
    std::string text;
    for (const std::string& row : plan.rows) text += row + "\n";
    text += solve_word;
    for (const Swipe& swipe : plan.solution)
        text += fmt::format(" {}{}", swipe.block, arrows[static_cast<std::size_t>(swipe.direction)]);
    return text + "\n\n";
}

Layout layout_of(const LevelPlan& plan) {
    Layout layout{.width = plan.rows.empty() ? 0 : static_cast<int>(plan.rows.front().size()),
                  .height = static_cast<int>(plan.rows.size())};
    std::map<char, std::vector<IVec2>> letters;
    for (int row = 0; row < layout.height; ++row) {
        const std::string& line = plan.rows[static_cast<std::size_t>(row)];
        if (static_cast<int>(line.size()) != layout.width)
            throw std::invalid_argument("rows differ in length");
        for (int x = 0; x < layout.width; ++x) {
            // Text runs from the top down but y grows upward: in a plan of five rows, the first
            // row has y 4.
            const IVec2 cell{x, layout.height - 1 - row};
            const char ch = line[static_cast<std::size_t>(x)];
            if (ch == '#') layout.walls.push_back(cell);
            if (ch == 'c') layout.candies.push_back(cell);
            if (ch >= 'A' && ch <= 'Z') letters[ch].push_back(cell);
        }
    }
    // The map goes through its letters in order, so the blocks are in alphabetical order wherever
    // they stand in the text.
    for (const auto& [letter, cells] : letters) {
        const auto shape = recognise(cells);
        if (!shape) throw std::invalid_argument(fmt::format("block {} has no known shape", letter));
        layout.blocks.push_back({letter, shape->first, shape->second});
    }
    return layout;
}

Board::Board(const Layout& layout)
    : width_(layout.width),
      height_(layout.height),
      blocks_(layout.blocks),
      candies_(layout.candies),
      cells_(static_cast<std::size_t>(layout.width * layout.height), open) {
    for (const IVec2 cell : layout.walls) cells_[static_cast<std::size_t>(cell.y * width_ + cell.x)] = wall;
    for (const PlacedBlock& placed : blocks_) fill(placed, block);
    for (const IVec2 cell : candies_) cells_[static_cast<std::size_t>(cell.y * width_ + cell.x)] = candy;
    // Candies drawn without support fall at once, so a board is at rest from the start; one drawn
    // in the bottom row is gone already.
    settle();
}

Board::Cell Board::at(IVec2 cell) const {
    // Outside counts as wall, which stops blocks at the edges without a separate check.
    if (cell.x < 0 || cell.x >= width_ || cell.y < 0 || cell.y >= height_) return wall;
    return cells_[static_cast<std::size_t>(cell.y * width_ + cell.x)];
}

void Board::fill(const PlacedBlock& placed, Cell with) {
    for (const IVec2 offset : shape_of(placed.kind).cells) {
        const IVec2 cell = placed.pivot + offset;
        cells_[static_cast<std::size_t>(cell.y * width_ + cell.x)] = with;
    }
}

bool Board::can_move(std::size_t block, Direction direction) const {
    const PlacedBlock& moving = blocks_.at(block);
    // Each probe looks one step beyond a leading cell, so the block's own cells do not stand in
    // its way.
    return std::ranges::all_of(shape_of(moving.kind).probes_towards(direction), [&](const Probe& probe) {
        return is_free(moving.pivot + probe.cell + step_of(direction));
    });
}

void Board::move(std::size_t block, Direction direction) {
    // A block never overlaps another thing, nor leaves the board.
    if (!can_move(block, direction)) throw std::logic_error("that way is not free");
    PlacedBlock& moving = blocks_.at(block);
    // The old cells are cleared before the new ones are filled, because they overlap. A bar on x 1
    // and 2 that moves left takes 0 and 1, and clearing last would wipe x 1.
    fill(moving, open);
    moving.pivot += step_of(direction);
    fill(moving, Board::block);
    settle();
}

void Board::settle() {
    // Lowest first, so that a candy falls into the room that one beneath it leaves.
    std::ranges::sort(candies_, less);
    for (std::size_t i = 0; i < candies_.size();) {
        IVec2 candy = candies_[i];
        cells_[static_cast<std::size_t>(candy.y * width_ + candy.x)] = open;
        // The bottom row has only the ledge beneath it, which candies fall through.
        while (candy.y >= 0 && (candy.y == 0 || is_free(candy - IVec2{0, 1}))) --candy.y;
        // A candy at y 1 over an open cell drops to 0 and then to -1, which means it has left.
        // Erasing brings the next candy to index i, so i must not advance.
        if (candy.y < 0) {
            candies_.erase(candies_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        candies_[i++] = candy;
        cells_[static_cast<std::size_t>(candy.y * width_ + candy.x)] = Board::candy;
    }
    // One order for one set of candies, so that equal boards have equal keys.
    std::ranges::sort(candies_, less);
}

bool Board::has_stacked_candy() const {
    return std::ranges::any_of(candies_, [this](IVec2 each) { return at(each - IVec2{0, 1}) == candy; });
}

std::size_t Board::block_index(char letter) const {
    const auto found = std::ranges::find(blocks_, letter, &PlacedBlock::letter);
    if (found == blocks_.end()) throw std::invalid_argument(fmt::format("no block {}", letter));
    return static_cast<std::size_t>(found - blocks_.begin());
}

// Gives the position as raw bytes, two for each block's pivot and each candy. Letters and walls
// are left out because moves do not change them, so keys can be compared only between boards of
// one level.
std::string Board::key() const {
    std::string key;
    for (const PlacedBlock& block : blocks_)
        key += {static_cast<char>(block.pivot.x), static_cast<char>(block.pivot.y)};
    key += '|';
    for (const IVec2 candy : candies_) key += {static_cast<char>(candy.x), static_cast<char>(candy.y)};
    return key;
}

}  // namespace games::candybowl
