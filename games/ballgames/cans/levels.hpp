#pragma once

#include "games/common/game.hpp"

namespace games::cans {

/// Cans on a shelf of their own.
struct Stack {
    /// The middle of the shelf's top.
    Vec2 place;
    /// Top row first, all equally long. A character is half a can wide: 'o' is a can, '*' a bomb can.
    std::vector<std::string_view> rows;
};

using Level = std::vector<Stack>;

const std::vector<Level>& levels();

}  // namespace games::cans
