#pragma once

#include "games/common/game.hpp"

namespace games::flowerpetals {

/// A daisy of twelve petals over a basket: tap the petals off, and a new one grows.
void build(Object& root);

}  // namespace games::flowerpetals
