/*
 * Hands a paint callback a pen that converts rectangles measured from the top left into the
 * queue's upward coordinates.
 */
#include "engine/ui/overlay.hpp"

#include "engine/platform/screen.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

constexpr int overlay_order = 1'000'000;

// The edges swap roles: on a screen 1000 high, 0 to 50 from the top becomes 950 to 1000.
Rect from_top_left(const Rect& area) {
    return {{area.min.x, screen().height() - area.max.y}, {area.max.x, screen().height() - area.min.y}};
}

}  // namespace

void OverlayPen::picture(const Rect& area, const Sprite& sprite, Colour tint) {
    queue_.add_sprite(sprite, from_top_left(area), {tint});
}

void OverlayPen::label(const Rect& area, std::string_view text, const TextStyle& style) {
    TextLayout(text, style, from_top_left(area)).draw(queue_, style);
}

void Overlay::open(DrawScope& scope) {
    // Subtracted, so that a lower depth sorts later.
    scope = {.on_screen = true, .overlaid = true, .group = Sorting{SortingLayer::UI, overlay_order - depth_}};
}

void Overlay::draw(DrawQueue& queue) {
    OverlayPen pen(queue);
    paint_(pen);
}

}  // namespace engine
