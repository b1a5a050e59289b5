#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/colour.hpp"

namespace engine {

/// Pixels in memory, with straight alpha. Rows run bottom up.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(IVec2 size, Pixel fill = {});

    /// Asks `colour_at(Vec2 uv)` for the centre of each pixel.
    template <class Painter>
    static Bitmap painted(IVec2 size, Painter&& colour_at) {
        Bitmap bitmap(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                bitmap.at(x, y) = Pixel::from(colour_at((Vec2{x, y} + 0.5f) / Vec2(size)));
            }
        }
        return bitmap;
    }
    static std::optional<Bitmap> from_png(std::string_view bytes);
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
    IVec2 size_{};
    std::vector<Pixel> pixels_;
};

}  // namespace engine
