#pragma once

#include "games/common/game.hpp"

namespace games::dice {

/// Five six-sided dice in a wooden tray.
void build(Object& root);
/// Three eight-sided gems in a jeweller's dish.
void build_gems(Object& root);

}  // namespace games::dice
