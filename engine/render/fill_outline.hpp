#pragma once

#include "engine/geometry/outline.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {

/// Paints a shape with smooth edges. `view` is the part of the outline's space that the bitmap shows.
/// With `keeps_alpha` it only recolours what is already there.
void fill_outline(Bitmap& bitmap, const Rect& view, const Outline& outline, Colour colour,
                  bool keeps_alpha = false);

}  // namespace engine
