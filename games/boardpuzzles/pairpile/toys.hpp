#pragma once

#include "games/common/game.hpp"

namespace games::pairpile {

/// One kind of toy: its tag, and its model in vertex colours, about 1.7 units across.
struct Toy {
    std::string kind;
    MeshData model;
};

/// Every kind, in the order of their shows.
std::vector<Toy> toys();

}  // namespace games::pairpile
