/*
 * Paints discs, pencil strokes and pictures straight into the bitmap behind a texture. A public
 * drawing call first scales its coordinates, then calls upload to announce the rows it may touch,
 * and only then changes pixels. upload also sets the bitmap pointer that the pixel writers use, so
 * it has to come before them. Strokes combine two discs, stamped from a shared mask, with a filled
 * four-cornered band, and both go through SetPixel for clipping and blending.
 */
#include "games/cuttoys/drawingboard/texture_drawing_aux.hpp"

#include <numbers>

namespace games::drawingboard {
namespace {

/// Truncates toward zero, as every blend here does.
std::uint8_t truncated(float value) {
    // The clamp comes first because converting a float outside the byte's range is undefined.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

/// old + t × (source − old), in byte units.
std::uint8_t mixed(std::uint8_t old, std::uint8_t source, float t) {
    // White 255 mixed halfway towards 0 gives 127.5, which is stored as 127.
    return truncated(static_cast<float>(old) + t * (static_cast<float>(source) - static_cast<float>(old)));
}

}  // namespace

// The sizes are kept at 1 or more so that upload has a valid row to clamp to. The texture is built
// from width_ and height_, so those members must stay declared before it.
TextureDrawingAux::TextureDrawingAux(int width, int height, int scale)
    : scale_(scale),
      width_(std::max(width * scale, 1)),
      height_(std::max(height * scale, 1)),
      texture_(std::make_shared<engine::Texture>(Bitmap(IVec2{width_, height_}),
                                                 TextureDef{.has_mipmaps = false})) {
    // Besides painting the canvas white, this gives pixels_ its first value, through upload.
    Clear();
}

Pixel TextureDrawingAux::to_pixel(Colour colour) {
    const auto byte = [](float channel) {
        // Unlike the blends, this rounds: a channel of 0.5 gives 127.5 and becomes 128.
        return static_cast<std::uint8_t>(std::nearbyint(clamp01(channel) * 255));
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

// The eraser replaces the pixel outright, alpha included. The pencil blends red, green and blue by
// the colour's alpha but keeps the larger of the two alphas, so a faint stroke cannot make an
// opaque canvas see-through. Positions off the canvas are ignored.
void TextureDrawingAux::SetPixel(int x, int y, Pixel color, bool eraserMode) {
    if (!pixels_->contains(x, y)) return;
    Pixel& pixel = pixels_->at(x, y);
    if (eraserMode) {
        pixel = color;
        return;
    }
    const float t = std::min(static_cast<float>(color.a) / 255.0f, 1.0f);
    pixel = {mixed(pixel.r, color.r, t), mixed(pixel.g, color.g, t), mixed(pixel.b, color.b, t),
             std::max(pixel.a, color.a)};
}

void TextureDrawingAux::Clear(Colour clearColor) {
    const Pixel colour = to_pixel(clearColor);
    upload(0, height_ - 1);
    for (int x = 0; x < width_; ++x) {
        // Eraser mode makes this a plain overwrite; blending would let the old drawing show
        // through a translucent clear colour.
        for (int y = 0; y < height_; ++y) SetPixel(x, y, colour, true);
    }
}

TextureDrawingAux::Mask TextureDrawingAux::GetCirclePixels(int radius, Pixel color) {
    const int side = 2 * radius + 1;
    // The cells outside the disc must differ from the colour, since the mask is read by comparing
    // with it. A colour with alpha 0 could equal the usual empty cell, so it gets a background
    // with alpha 1.
    const Pixel background = color.a == 0 ? Pixel{0, 0, 0, 1} : Pixel{0, 0, 0, 0};
    Mask mask(static_cast<std::size_t>(side * side), background);
    for (int x = -radius; x <= radius; ++x) {
        // Half the height of the column at x, rounded up. With radius 4 and x = 3, the root of 7
        // is 2.65, so the column runs from -3 to 3.
        const int h = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(radius * radius - x * x))));
        for (int y = -h; y <= h; ++y) {
            if (y < -radius || y > radius) continue;
            mask[static_cast<std::size_t>((y + radius) * side + (x + radius))] = color;
        }
    }
    return mask;
}

// The mask must have been made with this same radius and colour: the radius gives its row length,
// and only cells equal to the colour are painted.
void TextureDrawingAux::DrawCircleFillInternal(int x, int y, int radius, const Mask& circlePixels,
                                               Pixel color, bool eraserMode) {
    const int side = 2 * radius + 1;
    for (int i = -radius; i <= radius; ++i) {
        if (x + i < 0 || x + i >= width_) continue;
        for (int j = -radius; j <= radius; ++j) {
            if (y + j < 0 || y + j >= height_) continue;
            if (circlePixels[static_cast<std::size_t>((j + radius) * side + (i + radius))] == color)
                SetPixel(x + i, y + j, color, eraserMode);
        }
    }
}

void TextureDrawingAux::DrawCircleFill(int x, int y, int diameter, Pixel color, bool eraserMode) {
    const Pixel colour = to_pixel(color.colour());
    // At scale 2 a diameter argument of 4 gives a radius of 8, hence a disc 17 pixels across.
    const int radius = diameter * scale_;
    upload(y * scale_ - radius, y * scale_ + radius);
    DrawCircleFillInternal(x * scale_, y * scale_, radius, GetCirclePixels(radius, colour), colour,
                           eraserMode);
}

void TextureDrawingAux::DrawPencil(Vec2 from, Vec2 to, int radius, Pixel color, bool eraserMode) {
    const int reach = radius * scale_;
    const Mask mask = GetCirclePixels(reach, color);
    const float scale = static_cast<float>(scale_);
    const IVec2 start = IVec2(from) * scale_, end = IVec2(to) * scale_;
    upload(std::min(start.y, end.y) - reach - 1, std::max(start.y, end.y) + reach + 1);
    DrawCircleFillInternal(start.x, start.y, reach, mask, color, eraserMode);
    DrawCircleFillInternal(end.x, end.y, reach, mask, color, eraserMode);

    // The normal of the band, from the angle of a direction that never points upward.
    const Vec2 d = to.y >= from.y ? from - to : to - from;
    const float length = glm::length(d);
    // A tap without movement has no direction, and dividing by its length would fail. The angle is
    // set to 0, the band has no area, and the discs alone make the dot.
    const float theta = length < 1e-15f
                            ? 0
                            : std::acos(std::clamp(glm::dot(d, Vec2{-1, 0}) / length, -1.0f, 1.0f)) * 180 /
                                  std::numbers::pi_v<float>;
    const float phi = theta * std::numbers::pi_v<float> / 180 + std::numbers::pi_v<float> / 2;
    const Vec2 normal = Vec2{std::cos(phi), std::sin(phi)} * static_cast<float>(reach);
    // The corners go round the rectangle in order, so that its edges do not cross.
    DrawPolygonInternal(
        {from * scale + normal, from * scale - normal, to * scale - normal, to * scale + normal}, color,
        eraserMode);
}

void TextureDrawingAux::DrawPolygonInternal(const std::array<Vec2, 4>& points, Pixel color, bool eraserMode) {
    Vec2 low = points[0], high = points[0];
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Only the rows and columns on the canvas can change anything.
    const float first_x = std::max(std::floor(low.x), 0.0f), first_y = std::max(std::floor(low.y), 0.0f);
    // These limits may equal the width or height, one past the last pixel; SetPixel drops those.
    const float last_x = std::min(high.x, static_cast<float>(width_)),
                last_y = std::min(high.y, static_cast<float>(height_));
    for (float x = first_x; x <= last_x; ++x) {
        for (float y = first_y; y <= last_y; ++y) {
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Vec2 pi = points[i], pj = points[j];
                // Counts the edges to the right of the point; an odd count means inside. Between
                // edges at x = 2 and x = 6, x = 4 has one to its right, while x = 1 has two and x
                // = 7 none. A level edge fails the first test, so the division never meets a zero
                // height.
                if ((pi.y > y) != (pj.y > y) && x < (pj.x - pi.x) * (y - pi.y) / (pj.y - pi.y) + pi.x)
                    inside = !inside;
            }
            if (inside) SetPixel(static_cast<int>(x), static_cast<int>(y), color, eraserMode);
        }
    }
}

void TextureDrawingAux::DrawTexture(int x, int y, const Bitmap& drawTexture) {
    const IVec2 origin{x * scale_, y * scale_};
    upload(origin.y, origin.y + drawTexture.height() * scale_);
    for (int j = 0; j < drawTexture.height(); ++j) {
        for (int i = 0; i < drawTexture.width(); ++i) {
            const Pixel source = drawTexture.at(i, j);
            const float t = clamp01(static_cast<float>(source.a) / 255.0f);
            // One source pixel fills a block of scale_ by scale_ canvas pixels, each clipped by
            // itself, so a picture may hang over any side.
            for (int dy = 0; dy < scale_; ++dy) {
                for (int dx = 0; dx < scale_; ++dx) {
                    const int cx = origin.x + i * scale_ + dx, cy = origin.y + j * scale_ + dy;
                    if (!pixels_->contains(cx, cy)) continue;
                    Pixel& pixel = pixels_->at(cx, cy);
                    // Alpha is blended too, where the pencil keeps the larger: alpha 128 over 255
                    // leaves 191.
                    pixel = {mixed(pixel.r, source.r, t), mixed(pixel.g, source.g, t),
                             mixed(pixel.b, source.b, t), mixed(pixel.a, source.a, t)};
                }
            }
        }
    }
}

bool TextureDrawingAux::SaveToFile(const std::string& file) const {
    return write_file(folders().data / file, pixels().to_png());
}

Bitmap& TextureDrawingAux::upload(int first, int last) {
    first = std::clamp(first, 0, height_ - 1);
    // Bounding last by the clamped first keeps the range in order even for a shape wholly off the
    // canvas: on 100 rows, -20 to -5 becomes 0 to 0.
    last = std::clamp(last, first, height_ - 1);
    pixels_ = &texture_->edit_rows(first, last);
    return *pixels_;
}

}  // namespace games::drawingboard
