#pragma once

#include <string>

#include "games/gridpuzzles/candybowl/shapes.hpp"

namespace games::candybowl {

/// One swipe of a level's solution: a block by its letter, and the way it goes.
struct Swipe {
    char block = 'A';
    Direction direction = Direction::Right;
};

/// A level as the level file holds it: rows from the top, where '.' is open, '#' a wall, 'c' a candy and
/// each capital letter one block; then the swipes that win it.
struct LevelPlan {
    std::vector<std::string> rows;
    std::vector<Swipe> solution;
};

std::vector<LevelPlan> parse_plans(std::string_view text);
std::string plan_text(const LevelPlan& plan);

struct PlacedBlock {
    char letter;
    BlockKind kind;
    IVec2 pivot;
};

/// What a level holds, in cells that count from the bottom left, y up. Below row 0 lies the bowl.
struct Layout {
    int width = 0;
    int height = 0;
    std::vector<IVec2> walls;
    std::vector<PlacedBlock> blocks;
    std::vector<IVec2> candies;
};

/// Fails when a letter's cells make none of the nine shapes.
Layout layout_of(const LevelPlan& plan);

/// The level played on whole cells: blocks slide a cell at a time into free cells, and candies drop
/// straight down until something holds them or they fall into the bowl.
class Board {
public:
    explicit Board(const Layout& layout);

    bool can_move(std::size_t block, Direction direction) const;
    /// Moves the block, when it can move, and lets the candies settle.
    void move(std::size_t block, Direction direction);
    bool is_won() const { return candies_.empty(); }
    std::size_t candy_count() const { return candies_.size(); }
    std::size_t block_index(char letter) const;
    std::size_t block_count() const { return blocks_.size(); }
    /// A candy rests on another. Round sweets do not stay stacked, so such a board is no model of them.
    bool has_stacked_candy() const;
    /// Tells states apart.
    std::string key() const;

private:
    enum Cell : char { open, wall, candy, block };
    Cell at(IVec2 cell) const;
    void fill(const PlacedBlock& placed, Cell with);
    bool is_free(IVec2 cell) const { return at(cell) == open; }
    void settle();

    int width_, height_;
    std::vector<PlacedBlock> blocks_;
    std::vector<IVec2> candies_;
    /// Rows from the bottom; off the board counts as wall.
    std::vector<Cell> cells_;
};

}  // namespace games::candybowl
