/*
 * Turns touches into slides of one unit for the blocks of a sliding puzzle. A touch on a block
 * selects it, and lifting the finger turns the travel into a direction, which ray probes and the
 * shared claims must both allow. The block then claims its destination cells, moves a little each
 * frame, snaps to its target and gives the claims up.
 */
#include "games/gridpuzzles/candybowl/blocks.hpp"

#include "engine/physics/physics.hpp"

namespace games::candybowl {
namespace {

/// A neighbour's centre is one unit away; a probe reaches a little past its near face.
constexpr float probe_length = 1.4f;

Vec3 world_step(Direction direction) {
    const IVec2 step = step_of(direction);
    return {static_cast<float>(step.x), static_cast<float>(step.y), 0};
}

/// The display's own pixels, which the threshold counts: the logical screen is 1080 wide on every display.
Vec2 on_display(const Touch& touch) {
    return touch.position * screen().pixels_per_unit();
}

// Doubling keeps half-unit positions apart as whole numbers: x = 1.5 gives 3 and x = 2 gives 4.
// Rounding absorbs small float errors, so equal places give equal keys.
IVec2 cell_at(Vec3 point) {
    return {static_cast<int>(std::lround(point.x * 2)), static_cast<int>(std::lround(point.y * 2))};
}

}  // namespace

// A block's own claims don't count against it.
bool BlockClaims::is_claimed(IVec2 cell, Handle by_other_than) const {
    const auto found = claimed_.find({cell.x, cell.y});
    return found != claimed_.end() && found->second != by_other_than;
}

// A later claim on a cell replaces the earlier one, so check with is_claimed first, as CanMove
// does.
void BlockClaims::claim(const std::vector<IVec2>& cells, Handle block) {
    for (const IVec2 cell : cells) claimed_[{cell.x, cell.y}] = block;
}

void BlockClaims::release(Handle block) {
    std::erase_if(claimed_, [block](const auto& entry) { return entry.second == block; });
}

// Touches come first, so a swipe that ends in this frame also starts moving in it.
void SlidingBlock::on_frame() {
    for (const Touch& touch : input().touches()) read_touch(touch);
    if (moving) advance();
}

void SlidingBlock::read_touch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: {
            // The ray goes through the first finger, whichever finger began.
            const Ray ray = main_camera().ray_through(input().touches().front().position);
            // The ray hits a child of the block, so the test is on the hit object's parent.
            if (const auto hit = physics().raycast(ray); hit && hit->object->parent() == &object()) {
                active = true;
                selected.raise();
            }
            // Both ends start at the same point, so a tap without travel measures zero and moves
            // nothing.
            fingerUp = fingerDown = on_display(touch);
            break;
        }
        case TouchPhase::Moved:
            if (!detectSwipeOnlyAfterRelease) fingerDown = on_display(touch);
            break;
        case TouchPhase::Ended:
            fingerDown = on_display(touch);
            checkSwipe();
            // Clearing the selection doesn't stop a slide that has just begun, since advance
            // depends on moving alone.
            if (!shape().keeps_selection) active = false;
            break;
        default: break;
    }
}

void SlidingBlock::checkSwipe() {
    // A block already on its way takes no new swipe: it would leave the grid.
    if (!active || moving) return;
    const float dy = fingerDown.y - fingerUp.y, dx = fingerDown.x - fingerUp.x;
    std::optional<Direction> direction;
    // The longer axis wins, and both comparisons are strict: an exact diagonal, such as 90 by 90,
    // gives no direction.
    if (std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx))
        direction = dy > 0 ? Direction::Up : Direction::Down;
    else if (std::abs(dx) > SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy))
        direction = dx > 0 ? Direction::Right : Direction::Left;
    if (!direction || !CanMove(*direction)) return;
    const Vec3 here = object().position();
    TargetPosition = here + world_step(*direction);
    startposition = here;
    moving = true;
    // Claim before anything moves, because cells_after works from the current position.
    if (BlockClaims* claims_here = claims()) claims_here->claim(cells_after(*direction), handle());
    started.raise();
}

std::vector<IVec2> SlidingBlock::cells_after(Direction direction) const {
    std::vector<IVec2> cells;
    const Vec3 pivot = object().position() + world_step(direction);
    for (const IVec2 cell : shape().cells)
        cells.push_back(
            cell_at(pivot + Vec3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0} * xOffset));
    return cells;
}

// Any probe hit refuses the move, and for some shapes it also drops the selection, so this is more
// than a query.
bool SlidingBlock::CanMove(Direction direction) {
    const Vec3 pivot = object().position(), towards = world_step(direction);
    for (const Probe& probe : shape().probes_towards(direction)) {
        const Vec3 origin =
            pivot + Vec3{static_cast<float>(probe.cell.x), static_cast<float>(probe.cell.y), 0} * xOffset;
        const auto hit = physics().raycast({origin, towards}, {.max_distance = probe_length});
        if (!hit) continue;
        if (shape().keeps_selection && (probe.rule == ProbeRule::Any || hit->object->tag == block_tag))
            active = false;
        return false;
    }
    // Nor may it head for a cell that another block is already on its way into.
    const BlockClaims* claims_here = claims();
    // Rays find blocks only where they are now; claims cover where they are going. Without a
    // claims object the rays alone decide.
    return !claims_here || std::ranges::none_of(cells_after(direction), [&](IVec2 cell) {
        return claims_here->is_claimed(cell, handle());
    });
}

void SlidingBlock::advance() {
    const Vec3 here = object().position();
    // The test looks at the distance already covered, so the last step may overshoot: steps of 0.3
    // reach 1.2, and the next frame snaps back to the exact target, which keeps errors from
    // building up over many moves.
    if (glm::distance(startposition, here) > 1) {
        object().set_position(TargetPosition);
        moving = false;
        active = false;
        // Released before arrived is raised, so its listeners find the cells free of this block's
        // claims.
        if (BlockClaims* claims_here = claims()) claims_here->release(handle());
        arrived.raise();
        return;
    }
    // Target minus start is one unit long, so speed times the frame's delta is the distance
    // covered.
    object().set_position(here + (TargetPosition - startposition) * speed * game_time().delta());
}

SlidingBlock& add_block_behaviour(Object& block, BlockKind kind) {
    switch (kind) {
        case BlockKind::Block1x2: return block.add<Block1x2>();
        case BlockKind::Block1x3: return block.add<Block1x3>();
        case BlockKind::Block2x1: return block.add<Block2x1>();
        case BlockKind::Block3x1: return block.add<Block3x1>();
        case BlockKind::Block_LInvert: return block.add<Block_LInvert>();
        case BlockKind::Block_LShape: return block.add<Block_LShape>();
        case BlockKind::LShape_upside: return block.add<LShape_upside>();
        case BlockKind::Shape7: return block.add<Shape7>();
        case BlockKind::PlayerMovement: return block.add<PlayerMovement>();
    }
    // Reached only by a value outside the listed kinds, such as a bad cast.
    throw std::invalid_argument("no such block");
}

}  // namespace games::candybowl
