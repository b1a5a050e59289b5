/*
 * Holds the geometry and rules of a board whose odd rows sit one radius further right than its
 * even ones. IndexToPosition, PositionToIndex and GetNeighbours all encode that offset and have to
 * change together. flight_step moves a shot by one step and uses the cell mapping and the touch
 * test to decide where it stops, while parking_cell finds a free cell for a point. chain_at and
 * unlinked are breadth-first floods over the neighbours, one by colour and one from the top row.
 * The Cells passed in are only read; results come back as values.
 */
#include "games/gridpuzzles/bubbleshooter/rules.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace games::bubbleshooter {
namespace {

/// Equal to within the rounding of single precision.
bool about(float a, float b) {
    // The tolerance grows with the numbers, about 0.0001 for values near 100. The tiny floor
    // matters at zero: without it, two zeros would fail the strict comparison below.
    const float tolerance =
        std::max({0.000001f * std::max(std::abs(a), std::abs(b)),
                  8 * std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min()});
    return std::abs(a - b) < tolerance;
}

/// Cells of rows 0 to 14 in reading order.
template <class Visit>
void each_board_cell(Visit&& visit) {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) visit(Index{row, col});
}

}  // namespace

bool WHRectangle::IsInBounds(Vec2 hit) const {
    return hit.x >= left() && hit.x <= right() && hit.y >= bottom() && hit.y <= top();
}

bool WHRectangle::IsInInnerOffset(float offset, float x, float y) const {
    return x >= left() + offset && x <= right() - offset && y >= bottom() + offset && y <= top() - offset;
}

WHRectangle board_rectangle() {
    // The first row takes a full diameter and each further row only radius * sqrt3, because rows
    // nest into the gaps of the one above.
    const float width = 2 * radius * cols, height = 2 * radius + radius * sqrt3 * (rows - 1);
    return {-width / 2, -height / 2, width, height};
}

namespace IndxPosition {

Vec3 IndexToPosition(const WHRectangle& bounds, Index idx, float z) {
    // With 8 columns, column 7 of an odd row is centred 2 + 14 = 16 radii from the left, exactly
    // on the right edge. That is why is_parking_cell rejects it.
    const float shift = idx.row % 2 == 0 ? radius : 2 * radius;
    return {bounds.left() + shift + 2 * radius * static_cast<float>(idx.col),
            bounds.bottom() + bounds.height() - radius - static_cast<float>(idx.row) * radius * sqrt3, z};
}

Index PositionToIndex(const WHRectangle& bounds, Vec2 position) {
    // Adding half a row's pitch makes the floor below pick the nearest row centre: a point level
    // with the top row's centres gives 0.5, so row 0. The row is not clamped, so points far above
    // or below the board give one outside the grid.
    const float from_top = bounds.height() - radius - (position.y - bounds.bottom()) + radius * half_sqrt3;
    const int row = static_cast<int>(std::floor(from_top / (radius * sqrt3)));
    const float x = position.x - bounds.left();
    if (row % 2 == 0) return {row, static_cast<int>(std::floor(std::max(x, 0.0f) / (2 * radius)))};
    const int col = static_cast<int>(std::floor((std::max(x, radius) - radius) / (2 * radius)));
    // An odd row's last column cannot be parked in, so a point there counts as the column before
    // it: 7 becomes 6 with 8 columns.
    return {row, col >= cols - 1 ? cols - 2 : col};
}

std::array<Index, 6> GetNeighbours(Index current) {
    // Cells beyond the edges are included, so callers must check each index. For {2, 3} the row
    // above gives columns 2 and 3; for {3, 3} it gives 3 and 4.
    const int r = current.row, c = current.col;
    if (r % 2 == 0) return {{{r - 1, c - 1}, {r - 1, c}, {r, c - 1}, {r, c + 1}, {r + 1, c - 1}, {r + 1, c}}};
    return {{{r - 1, c}, {r - 1, c + 1}, {r, c - 1}, {r, c + 1}, {r + 1, c}, {r + 1, c + 1}}};
}

}  // namespace IndxPosition

bool IsIndexValid(Index index) {
    return index.row >= 0 && index.row < rows && index.col >= 0 && index.col < cols;
}

bool is_parking_cell(Index index) {
    return IsIndexValid(index) && (index.row % 2 == 0 || index.col < cols - 1);
}

std::array<signed char, grid_rows * cols> Cells::filled() {
    std::array<signed char, grid_rows * cols> cells{};
    cells.fill(empty);
    return cells;
}

std::size_t Cells::slot(Index index) {
    return static_cast<std::size_t>(index.row * cols + index.col);
}

std::optional<BubbleType> Cells::at(Index index) const {
    // An index outside the grid reads like an empty cell; slot itself does no range check.
    if (index.row < 0 || index.row >= grid_rows || index.col < 0 || index.col >= cols) return std::nullopt;
    const signed char held = cells_[slot(index)];
    if (held == empty) return std::nullopt;
    return static_cast<BubbleType>(held);
}

int Cells::count() const {
    return static_cast<int>(std::ranges::count_if(cells_, [](signed char held) { return held != empty; }));
}

int Cells::max_row() const {
    for (int row = grid_rows - 1; row >= 0; --row)
        for (int col = 0; col < cols; ++col)
            if (at({row, col})) return row;
    return -1;
}

std::vector<BubbleType> Cells::unique_types() const {
    std::vector<BubbleType> types;
    each_board_cell([&](Index index) {
        if (const auto type = at(index); type && std::ranges::find(types, *type) == types.end())
            types.push_back(*type);
    });
    return types;
}

// The start is always in the result and its own content is never tested, so the chain can be asked
// for with a type the cell does not hold. With None, the result is the start alone.
std::vector<Index> chain_at(const Cells& cells, Index start, BubbleType type) {
    std::array<bool, rows * cols> visited;
    const auto ClearVisitedList = [&] { visited.fill(false); };
    const auto mark = [&](Index index) {
        visited[static_cast<std::size_t>(index.row * cols + index.col)] = true;
    };
    const auto InNewChain = [&](Index next) {
        // The range check has to come first, since it guards the index into visited.
        return IsIndexValid(next) && !visited[static_cast<std::size_t>(next.row * cols + next.col)] &&
               type != BubbleType::None && cells.at(next) == type;
    };
    // visited is declared without values, so this must run before the first mark or lookup.
    ClearVisitedList();
    std::vector<Index> chain;
    std::deque<Index> queue{start};
    if (IsIndexValid(start)) mark(start);
    while (!queue.empty()) {
        const Index here = queue.front();
        queue.pop_front();
        chain.push_back(here);
        for (const Index next : IndxPosition::GetNeighbours(here)) {
            if (!InNewChain(next)) continue;
            queue.push_back(next);
            // Marking on entry to the queue, not on leaving it, keeps a cell with two matching
            // neighbours from being listed twice.
            mark(next);
        }
    }
    return chain;
}

std::vector<Index> unlinked(const Cells& cells) {
    std::array<bool, rows * cols> visited{};
    const auto seen = [&](Index index) -> bool& {
        return visited[static_cast<std::size_t>(index.row * cols + index.col)];
    };
    std::deque<Index> queue;
    // Every bubble in row 0 is an anchor. Colour plays no part, and if the row is empty, all
    // bubbles on the board count as cut off.
    for (int col = 0; col < cols; ++col) {
        if (cells.is_empty({0, col})) continue;
        queue.push_back({0, col});
        seen({0, col}) = true;
    }
    while (!queue.empty()) {
        const Index here = queue.front();
        queue.pop_front();
        for (const Index next : IndxPosition::GetNeighbours(here)) {
            if (!IsIndexValid(next) || seen(next) || cells.is_empty(next)) continue;
            seen(next) = true;
            queue.push_back(next);
        }
    }
    std::vector<Index> cut_off;
    each_board_cell([&](Index index) {
        if (!cells.is_empty(index) && !seen(index)) cut_off.push_back(index);
    });
    return cut_off;
}

bool IsCloseEnough(Vec2 a, Vec2 b, float epsilon) {
    const Vec2 apart = a - b;
    // epsilon scales the touching distance of one diameter: at 1 bubbles that just touch count, at
    // 0.8 the centres must be a fifth closer. Squares are compared, so no root is needed.
    const float reach = 2 * radius * epsilon;
    return apart.x * apart.x + apart.y * apart.y <= reach * reach;
}

bool touches_any(const Cells& cells, const WHRectangle& board, Vec2 point, float epsilon) {
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = 0; col < cols; ++col) {
            if (cells.is_empty({row, col})) continue;
            if (IsCloseEnough(point, Vec2(IndxPosition::IndexToPosition(board, {row, col}, 0)), epsilon))
                return true;
        }
    }
    return false;
}

Flight flight_step(const Cells& cells, const WHRectangle& board, float speed, float epsilon, Vec2 from,
                   Vec2 direction, int upperline) {
    Flight step{.direction = direction};
    Vec2 next{from.x + speed * direction.x, 0};
    // The overshoot is dropped, not reflected: with the limit at -90, an x of -93 becomes -90 and
    // only the direction turns.
    if (next.x < board.left() + radius) {
        next.x = board.left() + radius;
        step.direction.x = -step.direction.x;
        ++step.rebounds;
    }
    if (next.x > board.right() - radius) {
        next.x = board.right() - radius;
        step.direction.x = -step.direction.x;
        ++step.rebounds;
    }
    next.y = from.y + speed * step.direction.y;
    // Reaching the top ends the flight even with no bubble near, so a shot at an empty board still
    // lands.
    if (next.y > board.top() - radius) {
        next.y = board.top() - radius;
    } else if (!touches_any(cells, board, next, epsilon)) {
        step.at = next;
        return step;
    }

    step.final = true;
    step.at = next;
    const Index cell = IndxPosition::PositionToIndex(board, next);
    // With 15 rows and an upperline of 2, a stop in row 13 reaches the limit, and the position
    // stays at the point of contact.
    if (cell.row + upperline == rows) {
        step.reached_limit = true;
        return step;
    }
    // In a free cell the raw contact point is kept; only a stop inside an occupied cell needs the
    // way back below.
    if (cells.is_empty(cell)) return step;
    // Back along the way it came, two units at a time, until it no longer touches.
    while (!(about(next.x, from.x) && about(next.y, from.y))) {
        next -= 2.0f * step.direction;
        if (!touches_any(cells, board, next, epsilon)) break;
    }
    step.at = Vec2(IndxPosition::IndexToPosition(board, IndxPosition::PositionToIndex(board, next), 0));
    return step;
}

std::optional<Index> parking_cell(const Cells& cells, const WHRectangle& board, Vec2 point, int upperline) {
    const Index under = IndxPosition::PositionToIndex(board, point);
    // This comes before the search, so a point at the limit gets no cell even if others are free
    // higher up.
    if (under.row + upperline >= rows) return std::nullopt;
    if (is_parking_cell(under) && cells.is_empty(under)) return under;
    std::optional<Index> nearest;
    float nearest_distance = std::numeric_limits<float>::max();
    each_board_cell([&](Index index) {
        if (index.row + upperline >= rows || !is_parking_cell(index) || !cells.is_empty(index)) return;
        const Vec2 apart = Vec2(IndxPosition::IndexToPosition(board, index, 0)) - point;
        const float distance = apart.x * apart.x + apart.y * apart.y;
        // On equal distances the earlier cell in reading order wins. If no cell qualifies, nearest
        // stays empty.
        if (distance >= nearest_distance) return;
        nearest_distance = distance;
        nearest = index;
    });
    return nearest;
}

}  // namespace games::bubbleshooter
