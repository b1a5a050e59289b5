#pragma once

#include "games/common/game.hpp"

namespace games::pills {

/// One kind of loose thing, lying as it does at rest.
struct Piece {
    Shape shape;
    /// Of its centre above what it lies on.
    float height;
    std::function<void(Object& look)> dress;
};

/// Kinds for one colour.
using PieceMaker = std::function<std::vector<Piece>(Colour)>;

/// Capsules, tablets, soft gels and hearts.
PieceMaker pill_maker();
/// Cat's eyes in two sizes, and swirled china.
PieceMaker marble_maker();

}  // namespace games::pills
