#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/colour.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/text_style.hpp"

namespace engine {

/// Draws straight onto the screen. Rectangles are in screen pixels from the top left.
class OverlayPen {
public:
    explicit OverlayPen(DrawQueue& queue) : queue_(queue) {}

    /// Stretched over the rectangle; sliced when the sprite has a border.
    void picture(const Rect& area, const Sprite& sprite, Colour tint = palette::white);
    void label(const Rect& area, std::string_view text, const TextStyle& style);

private:
    DrawQueue& queue_;
};

/// Paints above everything else on each pass, with no objects of its own: for toasts and read-outs.
class Overlay : public Drawable {
public:
    using Paint = std::function<void(OverlayPen&)>;

    /// A lower depth is nearer the viewer.
    explicit Overlay(Paint paint, int depth = 0) : paint_(std::move(paint)), depth_(depth) {}

    void open(DrawScope& scope) override;
    void draw(DrawQueue& queue) override;

private:
    Paint paint_;
    int depth_;
};

}  // namespace engine
