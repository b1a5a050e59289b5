#pragma once

#include "engine/render/texture.hpp"

namespace engine {

/// A part of a texture. An empty sprite draws as a plain rectangle.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    Vec2 pivot{0.5f, 0.5f};
    /// The margin that slicing does not stretch, in pixels: x at the sides, y above and below.
    Vec2 border{};

    Vec2 pixel_size() const { return texture ? Vec2(texture->size()) * uv.size() : Vec2{100}; }
    /// A rectangle of this sprite, in fractions from its bottom left.
    Sprite part(const Rect& fractions) const {
        return {texture, {uv.at(fractions.min), uv.at(fractions.max)}};
    }
    /// One picture of a sheet, counted in reading order.
    Sprite cell(int index, int columns, int rows = 1) const;
    Sprite with_pivot(Vec2 point) const { return {texture, uv, point, border}; }
    Sprite sliced(Vec2 margin) const { return {texture, uv, pivot, margin}; }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

/// See `load_texture`.
inline Sprite load_sprite(std::string_view name) {
    return {load_texture(name)};
}

/// A colour emoji of 136x128 pixels: fine up to about 200 on screen.
Sprite emoji(std::string_view glyph);

/// White stock shapes, to be tinted.
namespace sprites {
Sprite disc();
Sprite ring();
/// Fades smoothly from the centre to nothing at the edge.
Sprite glow();
/// A four-pointed twinkle.
Sprite sparkle();
/// Sliced: a rounded rectangle, and the soft shadow of one.
Sprite rounded();
Sprite rounded_shadow();
}  // namespace sprites

}  // namespace engine
