#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bands.hpp"
#include "engine/core/colour.hpp"

namespace engine {

/// Pixels in memory, with straight alpha. Rows run bottom up.
class Bitmap {
public:
    static constexpr int no_limit = std::numeric_limits<int>::max();

    Bitmap() = default;
    explicit Bitmap(IVec2 size, Pixel fill = {});

    /// Asks `colour_at(Vec2 uv)` for the centre of each pixel.
    template <class Painter>
    static Bitmap painted(IVec2 size, Painter&& colour_at) {
        Bitmap bitmap(size);
        bitmap.paint_rows(0, size.y, colour_at);
        return bitmap;
    }
    /// As `painted`, with the rows shared among the cores, for a large picture whose `colour_at` touches
    /// nothing but its argument.
    template <class Painter>
    static Bitmap painted_in_parallel(IVec2 size, const Painter& colour_at) {
        Bitmap bitmap(size);
        in_bands(size.y, [&](int first, int end) { bitmap.paint_rows(first, end, colour_at); });
        return bitmap;
    }
    /// Empty for bytes that are no picture, or one wider or taller than `largest`, which is told from
    /// the header before any pixel is decoded.
    static std::optional<Bitmap> from_png(std::string_view bytes, IVec2 largest = IVec2{no_limit});
    /// The size that the header gives, without decoding anything.
    static std::optional<IVec2> png_size(std::string_view bytes);
    std::string to_png() const;

    IVec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * size_.x + x)]; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * size_.x + x)]; }
    /// The nearest pixel; `uv` wraps round.
    Colour sample(Vec2 uv) const;
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    bool operator==(const Bitmap&) const = default;

private:
    template <class Painter>
    void paint_rows(int first, int end, Painter& colour_at) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < size_.x; ++x)
                at(x, y) = Pixel::from(colour_at((Vec2{x, y} + 0.5f) / Vec2(size_)));
        }
    }

    IVec2 size_{};
    std::vector<Pixel> pixels_;
};

}  // namespace engine
