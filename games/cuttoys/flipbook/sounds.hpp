#pragma once

#include "games/common/game.hpp"

namespace games::flipbook {

/// A page turning over: the rush of paper through the air and the flutter of its edge. Each
/// `kind` is a sheet of another weight.
Sound rustle_sound(int kind);

}  // namespace games::flipbook
