#pragma once

#include "games/common/game.hpp"

namespace games::mistywindow {

/// A misted window over a lakeside view.
void build(Object& root);
/// A scratch card over a picture of the sea.
void build_scratch(Object& root);

}  // namespace games::mistywindow
