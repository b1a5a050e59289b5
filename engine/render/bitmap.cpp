/*
 * Converts between PNG bytes and pixels in memory, using stb for both directions. Reading goes by
 * the header first and decodes only a picture within the limit. PNG rows run top down and a
 * bitmap's bottom up, so both directions turn the rows over.
 */
#include "engine/render/bitmap.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int channels = 4;

const stbi_uc* as_stb(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

}  // namespace

Bitmap::Bitmap(IVec2 size, Pixel fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.x * size.y), fill) {}

std::optional<IVec2> Bitmap::png_size(std::string_view bytes) {
    IVec2 size{};
    // stb takes the length as an int, so longer input is turned away before the casts here and in
    // `from_png`.
    if (bytes.size() > std::numeric_limits<int>::max() ||
        !stbi_info_from_memory(as_stb(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr))
        return std::nullopt;
    return size;
}

std::optional<Bitmap> Bitmap::from_png(std::string_view bytes, IVec2 largest) {
    const std::optional<IVec2> stated = png_size(bytes);
    if (!stated || glm::any(glm::greaterThan(*stated, largest))) return std::nullopt;
    IVec2 size{};
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(as_stb(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr,
                              channels),
        &stbi_image_free);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(size);
    const auto row_bytes = static_cast<std::size_t>(size.x * channels);
    for (int y = 0; y < size.y; ++y) {
        // File row 0 becomes the highest y: in a picture 2 high, row 0 goes to y = 1. The copy
        // needs `Pixel` to be exactly `channels` bytes.
        std::memcpy(static_cast<void*>(&bitmap.at(0, size.y - 1 - y)), decoded.get() + row_bytes * y,
                    row_bytes);
    }
    return bitmap;
}

std::string Bitmap::to_png() const {
    std::string bytes;
    // An empty bitmap has no top row to point at.
    if (pixels_.empty()) return bytes;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
    };
    // Writing starts at the last row stored and steps back by a negative stride: for 3x2 pixels,
    // from index 3 by -12 bytes.
    const Pixel* top_row = &pixels_[pixels_.size() - size_.x];
    stbi_write_png_to_func(append, &bytes, size_.x, size_.y, channels, top_row, -size_.x * channels);
    return bytes;
}

Colour Bitmap::sample(Vec2 uv) const {
    // `fract` of a tiny negative number can round to 1, which would be one pixel past the edge;
    // the clamp catches that.
    const IVec2 place = glm::clamp(IVec2(glm::fract(uv) * Vec2(size_)), IVec2{0}, size_ - 1);
    return at(place.x, place.y).colour();
}

}  // namespace engine
