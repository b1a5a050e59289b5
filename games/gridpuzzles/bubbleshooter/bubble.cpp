/*
 * Keeps the colour of single bubbles, the grid that they stand in and the motion of those that
 * leave it. The grid holds references in one vector, row after row; Get answers null off the grid,
 * while Set and Remove go through slot, which throws there. Remove just empties a cell, Reset also
 * destroys the objects, and cells() copies the colours out for the rules to work on.
 */
#include "games/gridpuzzles/bubbleshooter/bubble.hpp"

namespace games::bubbleshooter {

using Type = BubbleController::Type;

void BubbleController::set_type(Type type) {
    type_ = type;
    auto* face = object().try_get<MeshRenderer>();
    // The type is already stored here, so a bubble without a face or looks still has one. None has
    // no look to index.
    if (!face || !looks || type == Type::None) return;
    const BubbleLook& look = (*looks)[static_cast<std::size_t>(type) - 1];
    face->tint = look.colour;
    if (object().child_count() > 0) object().child(0).get<MeshRenderer>().mesh = look.mark;
}

Type BubbleController::CharToType(char ch) {
    // '0' has the code 48 and gives 1, which is C1; '7' gives 8, which is C8.
    return ch >= '0' && ch <= '7' ? static_cast<Type>(ch - 47) : Type::None;
}

Type BubbleController::GetRandomColorFromList(const std::vector<Type>& all) {
    if (all.empty()) return Type::None;
    // With one colour the loop below would not end once both latest picks were that colour.
    if (all.size() == 1) return all.front();
    Type picked;
    do {
        picked = rng().pick(all);
    } while (picked == _last2 && picked == _last1);
    // The older pick is moved first, or both fields would hold the new one.
    _last2 = _last1;
    _last1 = picked;
    return picked;
}

Type BubbleController::GetRandomColor() {
    return static_cast<Type>(rng().integer(1, maxColorType));
}

Type BubbleController::GetRandomColorOtherThan(Type exclude) {
    Type picked;
    do {
        picked = GetRandomColor();
    } while (picked == exclude);
    return picked;
}

Ref<BubbleController>& BubbleGrid::slot(int row, int col) {
    if (row < 0 || row >= _r || col < 0 || col >= _c)
        throw std::out_of_range(fmt::format("no cell ({}, {}) on the grid", row, col));
    // With eight columns, cell (2, 3) is entry 2 * 8 + 3 = 19.
    return _grds[static_cast<std::size_t>(row * _c + col)];
}

const Ref<BubbleController>& BubbleGrid::slot(int row, int col) const {
    return const_cast<BubbleGrid*>(this)->slot(row, col);
}

BubbleController* BubbleGrid::Get(int row, int col) const {
    if (row < 0 || row >= _r || col < 0 || col >= _c) return nullptr;
    return slot(row, col).get();
}

void BubbleGrid::Set(int row, int col, BubbleController& bubble) {
    slot(row, col) = bubble;
}

void BubbleGrid::Remove(Index index) {
    slot(index.row, index.col) = {};
}

void BubbleGrid::Recalculate(const WHRectangle& rect) {
    for (int row = 0; row < _r; ++row) {
        for (int col = 0; col < _c; ++col) {
            if (BubbleController* bubble = Get(row, col))
                bubble->object().set_position(IndxPosition::IndexToPosition(rect, {row, col}, -1));
        }
    }
}

std::vector<BubbleType> BubbleGrid::GetAllUniqueTypes() const {
    std::vector<BubbleType> types;
    for (int row = 0; row < std::min(_r, rows); ++row) {
        for (int col = 0; col < _c; ++col) {
            const BubbleController* bubble = Get(row, col);
            if (bubble && std::ranges::find(types, bubble->type()) == types.end())
                types.push_back(bubble->type());
        }
    }
    return types;
}

void BubbleGrid::Reset() {
    for (int row = 0; row < std::min(_r, rows); ++row) {
        for (int col = 0; col < _c; ++col) {
            if (BubbleController* bubble = Get(row, col)) destroy(bubble->object());
            slot(row, col) = {};
        }
    }
}

int BubbleGrid::Count() const {
    return static_cast<int>(std::ranges::count_if(_grds, [](const auto& bubble) { return bubble.get(); }));
}

int BubbleGrid::MaxRow() const {
    for (int row = _r - 1; row >= 0; --row)
        for (int col = 0; col < _c; ++col)
            if (Get(row, col)) return row;
    return -1;
}

Cells BubbleGrid::cells() const {
    Cells cells;
    for (int row = 0; row < std::min(_r, grid_rows); ++row)
        for (int col = 0; col < std::min(_c, cols); ++col)
            if (const BubbleController* bubble = Get(row, col)) cells.put({row, col}, bubble->type());
    return cells;
}

// The speed, angle and gravity are read once here, so they must be set before this runs; l_Limit
// is read in each frame.
void Effects::on_start() {
    _vlcty = i_Velocity * direction_at(i_Angle);
    _grvty = {0, -grvty};
}

void Effects::on_frame() {
    const float dt = game_time().delta();
    // The move uses the velocity from before this frame's pull. At a gravity of 1500 and a delta
    // of 0.02 s, the first term alone is 10.2 units down.
    AttachMentController::MoveBy(object(), _grvty * 17.0f * dt * dt + _vlcty * dt);
    _vlcty += _grvty * dt;
    if (object().position().y <= l_Limit) destroy(object());
}

}  // namespace games::bubbleshooter
