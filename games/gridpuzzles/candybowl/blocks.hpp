#pragma once

#include "games/common/game.hpp"
#include "games/gridpuzzles/candybowl/shapes.hpp"

namespace games::candybowl {

/// The cells that blocks are on their way into, so that two never head for one cell. One per level.
class BlockClaims : public Behaviour {
public:
    bool is_claimed(IVec2 cell, Handle by_other_than) const;
    void claim(const std::vector<IVec2>& cells, Handle block);
    void release(Handle block);

private:
    std::map<std::pair<int, int>, Handle> claimed_;
};

/// A block that slides one grid step for each swipe that begins on it, when the way is free.
class SlidingBlock : public Behaviour {
public:
    static constexpr std::string_view block_tag = "Block";

    /// World units a second; a move is one unit long.
    float speed = 2;
    Vec3 TargetPosition{}, startposition{};
    bool moving = false;
    /// A touch began on it and the selection has not ended yet.
    bool active = false;
    /// Pixels of the display, from its bottom left: the touch's latest point, and where it began.
    Vec2 fingerDown{}, fingerUp{};
    bool detectSwipeOnlyAfterRelease = false;
    /// In pixels of the display, not units of the logical screen.
    float SWIPE_THRESHOLD = 20;
    /// The spacing of the block's cells, for the probes.
    float xOffset = 1;
    /// Once a touch selects it, when a move starts, and when a move arrives.
    Event<> selected, started, arrived;

    BlockKind kind() const { return kind_; }
    const BlockShape& shape() const { return shape_of(kind_); }

    void checkSwipe();
    float verticalMove() const { return std::abs(fingerDown.y - fingerUp.y); }
    float horizontalValMove() const { return std::abs(fingerDown.x - fingerUp.x); }
    /// No probe towards `direction` meets anything. A hit may end the selection.
    bool CanMove(Direction direction);

    void on_frame() override;

protected:
    explicit SlidingBlock(BlockKind kind) : kind_(kind) {}

private:
    void read_touch(const Touch& touch);
    void advance();
    /// Where its cells will be after a step.
    std::vector<IVec2> cells_after(Direction direction) const;
    BlockClaims* claims() const { return object().find_above<BlockClaims>(); }

    BlockKind kind_;
};

class Block1x2 : public SlidingBlock {
public:
    Block1x2() : SlidingBlock(BlockKind::Block1x2) {}
};
class Block1x3 : public SlidingBlock {
public:
    Block1x3() : SlidingBlock(BlockKind::Block1x3) {}
};
class Block2x1 : public SlidingBlock {
public:
    Block2x1() : SlidingBlock(BlockKind::Block2x1) {}
};
class Block3x1 : public SlidingBlock {
public:
    Block3x1() : SlidingBlock(BlockKind::Block3x1) {}
};
class Block_LInvert : public SlidingBlock {
public:
    Block_LInvert() : SlidingBlock(BlockKind::Block_LInvert) {}
};
class Block_LShape : public SlidingBlock {
public:
    Block_LShape() : SlidingBlock(BlockKind::Block_LShape) {}
};
class LShape_upside : public SlidingBlock {
public:
    LShape_upside() : SlidingBlock(BlockKind::LShape_upside) {}
};
class Shape7 : public SlidingBlock {
public:
    Shape7() : SlidingBlock(BlockKind::Shape7) {}
};
class PlayerMovement : public SlidingBlock {
public:
    PlayerMovement() : SlidingBlock(BlockKind::PlayerMovement) {}
};

/// Adds the behaviour of that kind.
SlidingBlock& add_block_behaviour(Object& block, BlockKind kind);

}  // namespace games::candybowl
