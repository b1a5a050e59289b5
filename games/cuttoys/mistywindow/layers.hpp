#pragma once

#include "games/common/game.hpp"

namespace games::mistywindow {

/// The painted layers of the two toys: each gives the colour at a point, in fractions of a layer
/// of `size` pixels.

/// Breath on cold glass: milky, thicker towards the bottom, beaded with drops that let the view
/// through, and a few trails where drops have run down.
Colour mist_at(Vec2 uv, Vec2 size);
/// Drops that stay on the glass however it is wiped: clear, lit from above, with a few runs.
Colour droplets_at(Vec2 uv, Vec2 size);
/// Brushed silver foil with a holographic sheen and an embossed pattern of shells and stars.
Colour foil_at(Vec2 uv, Vec2 size);

}  // namespace games::mistywindow
