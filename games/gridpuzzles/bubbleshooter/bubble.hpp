#pragma once

#include "games/common/game.hpp"
#include "games/gridpuzzles/bubbleshooter/rules.hpp"

namespace games::bubbleshooter {

/// What a colour looks like on the board: the bubble's tint and the mark on its face.
struct BubbleLook {
    Colour colour;
    MeshPtr mark;
};

/// One bubble. Its look follows its type.
class BubbleController : public Behaviour {
public:
    using Type = BubbleType;
    static constexpr int maxColorType = 8;
    /// The two latest random picks, kept for the whole run.
    static inline Type _last1 = Type::None, _last2 = Type::None;

    /// Set by the playfield: the looks of C1 to C8.
    std::array<BubbleLook, maxColorType>* looks = nullptr;

    Type type() const { return type_; }
    void set_type(Type type);

    static Type CharToType(char ch);
    /// One of `all`, never the same three times running while there are two to choose from.
    static Type GetRandomColorFromList(const std::vector<Type>& all);
    /// C1 to C7.
    static Type GetRandomColor();
    static Type GetRandomColorOtherThan(Type exclude);

private:
    Type type_ = Type::None;
};

/// The board's cells: 16 rows, of which the last stays empty.
class BubbleGrid {
public:
    BubbleGrid(int row_count, int col_count)
        : _r(row_count), _c(col_count), _grds(static_cast<std::size_t>(row_count * col_count)) {}

    BubbleController* Get(Index index) const { return Get(index.row, index.col); }
    BubbleController* Get(int row, int col) const;
    void Set(Index index, BubbleController& bubble) { Set(index.row, index.col, bubble); }
    void Set(int row, int col, BubbleController& bubble);
    /// Leaves the bubble's object alone.
    void Remove(Index index);
    /// Puts every bubble back on its cell's centre.
    void Recalculate(const WHRectangle& rect);
    std::vector<BubbleType> GetAllUniqueTypes() const;
    /// Destroys the bubbles of the board's rows.
    void Reset();
    int Count() const;
    int MaxRow() const;
    int row_count() const { return _r; }
    int col_count() const { return _c; }
    Cells cells() const;

private:
    Ref<BubbleController>& slot(int row, int col);
    const Ref<BubbleController>& slot(int row, int col) const;

    int _r, _c;
    std::vector<Ref<BubbleController>> _grds;
};

/// The playfield's grid.
class BubbleGridController : public Behaviour, public BubbleGrid {
public:
    BubbleGridController() : BubbleGrid(grid_rows, cols) {}
};

/// Small moves of a transform.
namespace AttachMentController {
inline void SetX(Object& transform, float x) {
    const Vec3 at = transform.position();
    transform.set_position({x, at.y, at.z});
}
inline void MoveBy(Object& transform, float dx, float dy, float dz) {
    transform.move_by({dx, dy, dz});
}
inline void MoveBy(Object& transform, Vec3 dv) {
    transform.move_by(dv);
}
inline void MoveBy(Object& transform, Vec2 dv) {
    transform.move_by({dv.x, dv.y, 0});
}
}  // namespace AttachMentController

/// Carries a bubble that has left the board down and away, and destroys it below the board.
class Effects : public Behaviour {
public:
    /// Units a second squared, units a second, degrees, and the height it vanishes at.
    float grvty = 5;
    float i_Velocity = 10;
    float i_Angle = 0;
    float l_Limit = 0;

    void on_start() override;
    void on_frame() override;

private:
    Vec2 _vlcty{}, _grvty{};
};

}  // namespace games::bubbleshooter
