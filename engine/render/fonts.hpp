#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/service.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct Glyph {
    TexturePtr page;  // empty when there is nothing to draw
    Rect uv;
    Rect area;  // from the pen, as fractions of the text's size
};

/// The typefaces, and the pages of glyphs drawn from them so far.
class Fonts : public Service<Fonts> {
public:
    static constexpr float emoji_advance = 1.2f;

    Fonts();
    ~Fonts();

    /// Glyphs are drawn in a few sizes only: this is the one to use for a size on screen.
    static int raster_size(float pixels);

    /// As a fraction of the text's size.
    float advance(char32_t code, bool bold);
    const Glyph& glyph(char32_t code, bool bold, int pixel_size, float outline);

    bool is_emoji(char32_t code);
    Sprite emoji(char32_t code);
    /// For emoji within text, which nothing else would keep.
    Sprite lasting_emoji(char32_t code);

private:
    struct Faces;

    Glyph rasterise(char32_t code, bool bold, int pixel_size, int outline_64ths);
    IVec2 reserve(IVec2 size);
    Bitmap draw_emoji(char32_t code);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<char32_t, float> advances_[2];
    std::map<char32_t, Sprite> lasting_emoji_;
    TexturePtr page_;
    IVec2 shelf_pen_{};
    int shelf_height_ = 0;
};

inline Fonts& fonts() {
    return Fonts::current();
}

}  // namespace engine
