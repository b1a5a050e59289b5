/*
 * Fills a polygon by measuring how much of each pixel it covers. A row of pixels is sampled along
 * four horizontal lines, whose spans add up in `coverage`, and the sum times the colour's alpha is
 * the opacity for painting the pixel over. The buffer is shared by all rows, so reading a value
 * also resets it to zero.
 */
#include "engine/render/fill_outline.hpp"

#include <utility>

namespace engine {
namespace {

constexpr int lines_per_row = 4;

void cover_line(std::vector<float>& coverage, const Outline& outline, float y) {
    std::vector<float> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counting a corner on the line as below it makes crossings come in pairs and skips level
        // edges, which would divide by zero.
        if ((a.y > y) != (b.y > y)) crossings.push_back(blend(a.x, b.x, fraction_between(a.y, b.y, y)));
    }
    std::ranges::sort(crossings);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const float from = std::max(crossings[i], 0.0f),
                    to = std::min(crossings[i + 1], static_cast<float>(coverage.size()));
        for (float x = std::floor(from); x < to; ++x) {
            // A span from 2.25 to 4 adds 0.75 / 4 to pixel 2 and 1 / 4 to pixel 3.
            coverage[static_cast<std::size_t>(x)] +=
                (std::min(to, x + 1) - std::max(from, x)) / lines_per_row;
        }
    }
}

Pixel painted_over(Pixel pixel, Colour colour, float opacity, bool keeps_alpha) {
    if (opacity > 0.999f && (!keeps_alpha || pixel.a == 255)) return Pixel::from(colour);
    const Colour under = pixel.colour();
    const float alpha = keeps_alpha ? under.a : blend(under.a, 1.0f, opacity);
    // Dividing by the new alpha suits colours that are not premultiplied: over a clear pixel the
    // ratio is 1, so none of the old colour seeps in.
    return Pixel::from(blend(under, colour, keeps_alpha ? opacity : opacity / alpha).with_alpha(alpha));
}

}  // namespace

void fill_outline(Bitmap& bitmap, const Rect& view, const Outline& outline, Colour colour, bool keeps_alpha) {
    if (outline.empty()) return;
    const Vec2 scale = Vec2(bitmap.size()) / view.size();
    const Outline in_pixels = transformed(outline, scale, -view.min * scale);
    const Rect area = area_of(in_pixels);
    const IVec2 low = glm::max(IVec2(area.min), 0), high = glm::min(IVec2(area.max), bitmap.size() - 1);

    std::vector<float> coverage(static_cast<std::size_t>(bitmap.width()));
    for (int y = low.y; y <= high.y; ++y) {
        for (float line = 0.5f; line < lines_per_row; ++line)
            cover_line(coverage, in_pixels, static_cast<float>(y) + line / lines_per_row);
        for (int x = low.x; x <= high.x; ++x) {
            const float opacity = std::exchange(coverage[static_cast<std::size_t>(x)], 0.0f) * colour.a;
            if (opacity > 0) bitmap.at(x, y) = painted_over(bitmap.at(x, y), colour, opacity, keeps_alpha);
        }
    }
}

}  // namespace engine
