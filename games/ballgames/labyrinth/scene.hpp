#pragma once

#include "games/common/game.hpp"

namespace games::labyrinth {

/// One steel ball on a wooden board with holes, rolled by tilting to a finish that moves.
void build(Object& root);
/// Three steel balls to be brought into one pen together, by tilting or by swiping the board.
void build_maze(Object& root);

}  // namespace games::labyrinth
