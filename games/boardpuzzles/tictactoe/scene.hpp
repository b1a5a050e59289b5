/*
 * Declares the entry point that fills a root object with the tic-tac-toe scene.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::tictactoe {

void build(Object& root);

}  // namespace games::tictactoe
