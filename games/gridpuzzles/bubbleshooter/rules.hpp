#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

/// The bubble shooter's board as plain data: hexagonal geometry, the searches for chains and cut-off
/// bubbles, and one step of a shot's flight. The scene's behaviours and the level tests share it.
namespace games::bubbleshooter {

using engine::Vec2;
using engine::Vec3;

/// World units: a bubble is 54 across.
inline constexpr float radius = 27;
inline constexpr int rows = 15, cols = 8;
/// The grid keeps one more row than the board, which stays empty.
inline constexpr int grid_rows = rows + 1;
inline constexpr float sqrt3 = 1.7320508f, half_sqrt3 = 0.8660254f;

enum class BubbleType : signed char { None = 0, C1, C2, C3, C4, C5, C6, C7, C8 };

/// Row 0 is the top row, column 0 the left end.
struct Index {
    int row = 0;
    int col = 0;
    auto operator<=>(const Index&) const = default;
};

/// The board in world units.
class WHRectangle {
public:
    WHRectangle() = default;
    WHRectangle(float l, float b, float w, float h) : _l(l), _b(b), _w(w), _h(h) {}

    float left() const { return _l; }
    float bottom() const { return _b; }
    float width() const { return _w; }
    float height() const { return _h; }
    float right() const { return _l + _w; }
    float top() const { return _b + _h; }
    void set_left(float value) { _l = value; }
    void set_bottom(float value) { _b = value; }
    void set_right(float value) { _w = value - _l; }
    void set_top(float value) { _h = value - _b; }

    /// Edges included.
    bool IsInBounds(Vec2 hit) const;
    bool IsInInnerOffset(float offset, float x, float y) const;

private:
    float _l = 0, _b = 0, _w = 0, _h = 0;
};

/// The board of every level, centred on the origin.
WHRectangle board_rectangle();

namespace IndxPosition {
/// Odd rows are shifted right by a radius.
Vec3 IndexToPosition(const WHRectangle& bounds, Index idx, float z);
/// May give a row above 0 or below 14, and a column past 7 on an even row; never column 7 on an odd one.
Index PositionToIndex(const WHRectangle& bounds, Vec2 position);
/// Some of them may lie off the board.
std::array<Index, 6> GetNeighbours(Index current);
}  // namespace IndxPosition

/// 0 <= row < 15 and 0 <= col < 8.
bool IsIndexValid(Index index);
/// Where a shot may come to rest: odd rows end one cell early, since their last centre is on the wall.
bool is_parking_cell(Index index);

/// What each cell holds, for the searches.
class Cells {
public:
    std::optional<BubbleType> at(Index index) const;
    bool is_empty(Index index) const { return !at(index); }
    void put(Index index, BubbleType type) { cells_[slot(index)] = static_cast<signed char>(type); }
    void clear(Index index) { cells_[slot(index)] = empty; }
    int count() const;
    /// -1 when there is no bubble.
    int max_row() const;
    /// The distinct colours of rows 0 to 14 in reading order.
    std::vector<BubbleType> unique_types() const;

private:
    static constexpr signed char empty = -1;
    static std::size_t slot(Index index);
    std::array<signed char, grid_rows* cols> cells_ = filled();
    static std::array<signed char, grid_rows * cols> filled();
};

/// The same-coloured group at `start`, breadth first, `start` first. A `None` colour is a group of one.
std::vector<Index> chain_at(const Cells& cells, Index start, BubbleType type);
/// Every bubble that no path through bubbles joins to row 0, in reading order.
std::vector<Index> unlinked(const Cells& cells);

/// Within 2R x epsilon of a point.
bool IsCloseEnough(Vec2 a, Vec2 b, float epsilon);
bool touches_any(const Cells& cells, const WHRectangle& board, Vec2 point, float epsilon);

/// One step of a shot in flight.
struct Flight {
    bool final = false;
    Vec2 at{};
    Vec2 direction{};
    /// Off a side wall, in this step.
    int rebounds = 0;
    /// It came to rest at the row limit.
    bool reached_limit = false;
};
Flight flight_step(const Cells& cells, const WHRectangle& board, float speed, float epsilon, Vec2 from,
                   Vec2 direction, int upperline);

/// Where a shot that stopped at a point parks: the cell under it when that is free, else the nearest free
/// cell. None when the point lies past the row limit or the board is full.
std::optional<Index> parking_cell(const Cells& cells, const WHRectangle& board, Vec2 point, int upperline);

}  // namespace games::bubbleshooter
