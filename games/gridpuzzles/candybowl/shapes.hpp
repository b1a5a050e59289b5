#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

/// The nine sliding blocks of the candy bowl as plain data: their cells round the pivot and the cells
/// that probe the way ahead in each direction. Steps are whole grid cells, x to the right and y up.
namespace games::candybowl {

using engine::IVec2;

enum class Direction { Up, Down, Left, Right };
inline constexpr std::array<Direction, 4> directions{Direction::Up, Direction::Down, Direction::Left,
                                                     Direction::Right};
IVec2 step_of(Direction direction);

/// What a probe hit does to a selection that outlives the touch: "tag" ends it only on a block.
enum class ProbeRule { Any, Tag };
struct Probe {
    IVec2 cell;
    ProbeRule rule = ProbeRule::Any;
};

struct BlockShape {
    std::string_view name;
    /// The pivot first.
    std::vector<IVec2> cells;
    /// In the order they are sent, by `Direction`.
    std::array<std::vector<Probe>, 4> probes;
    /// The selection stays after the touch ends, until a move arrives or a probe ends it.
    bool keeps_selection = false;

    const std::vector<Probe>& probes_towards(Direction direction) const {
        return probes[static_cast<std::size_t>(direction)];
    }
};

enum class BlockKind {
    Block1x2,
    Block1x3,
    Block2x1,
    Block3x1,
    Block_LInvert,
    Block_LShape,
    LShape_upside,
    Shape7,
    PlayerMovement
};
inline constexpr int kind_count = 9;

const BlockShape& shape_of(BlockKind kind);
/// The kind and the pivot of a set of cells, when they make one of the nine shapes.
std::optional<std::pair<BlockKind, IVec2>> recognise(std::span<const IVec2> cells);

}  // namespace games::candybowl
