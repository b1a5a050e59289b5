/*
 * Draws glyphs and emoji with FreeType and keeps the results. glyph() looks a rendering up by its
 * key; on a miss rasterise() draws it, reserve() finds it room on a page, and the Glyph holds on
 * to that page's texture. Emoji go another way, each as a texture of its own drawn from the colour
 * face. Advances and glyph areas are fractions of the text's size, so they hold at whatever size
 * the glyph was rasterised.
 */
#include "engine/render/fonts.hpp"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/render/text_style.hpp"
#include "engine/storage/files.hpp"

namespace engine {
namespace {

constexpr int page_size = 1024;
constexpr int glyph_padding = 1;
constexpr char32_t first_emoji = 0x2190;
const IVec2 emoji_size{136, 128};

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

using Face = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;
using LoadedGlyph = std::unique_ptr<FT_GlyphRec_, Releaser<FT_Done_Glyph>>;

/// FreeType replaces a glyph with the result of an operation, and frees the old one.
template <class Operation>
void replace(LoadedGlyph& glyph, Operation operation) {
    // Ownership is given up during the call, so that reset() does not free the old glyph a second
    // time.
    FT_Glyph raw = glyph.release();
    operation(&raw);
    glyph.reset(raw);
}

}  // namespace

struct Fonts::Faces {
    Faces() {
        FT_Library raw_library = nullptr;
        FT_Stroker raw_stroker = nullptr;
        if (FT_Init_FreeType(&raw_library) != 0) throw std::runtime_error("cannot start FreeType");
        library.reset(raw_library);
        FT_Stroker_New(raw_library, &raw_stroker);
        stroker.reset(raw_stroker);
        medium = open("fonts/Quicksand-Medium.ttf");
        bold = open("fonts/Quicksand-Bold.ttf");
        emoji = open("fonts/NotoColorEmoji.ttf");
        FT_Select_Size(emoji.get(), 0);
    }

    Face open(std::string_view name) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), required_asset(name).c_str(), 0, &face) != 0) {
            throw std::runtime_error(fmt::format("damaged asset {}", name));
        }
        return Face(face);
    }

    FT_Face text(bool is_bold) const { return is_bold ? bold.get() : medium.get(); }

    // Declared before the stroker and the faces so that it is destroyed after them, as releasing
    // them needs the library.
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> library;
    std::unique_ptr<FT_StrokerRec_, Releaser<FT_Stroker_Done>> stroker;
    Face medium, bold, emoji;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

int Fonts::raster_size(float pixels) {
    constexpr float sizes_per_octave = 3;
    // Rounds up in thirds of an octave: 21 pixels gives 13.18, so step 14 and a size of 25. The
    // clamp keeps results between 8 and 256.
    const float step = std::ceil(std::log2(std::clamp(pixels, 8.0f, 256.0f)) * sizes_per_octave);
    return round_to_int(std::exp2(step / sizes_per_octave));
}

bool Fonts::is_emoji(char32_t code) {
    return code >= first_emoji && FT_Get_Char_Index(faces_->emoji.get(), code) != 0;
}

float Fonts::advance(char32_t code, bool bold) {
    // The entry starts at 0 and stays so for a character that the face lacks or cannot load, which
    // is then not tried again.
    const auto [entry, is_new] = advances_[bold].try_emplace(code, 0.0f);
    if (!is_new) return entry->second;
    if (is_emoji(code)) return entry->second = emoji_advance;
    const FT_Face face = faces_->text(bold);
    if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) return 0;
    return entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
}

const Glyph& Fonts::glyph(char32_t code, bool bold, int pixel_size, float outline) {
    const int outline_64ths = round_to_int(outline * static_cast<float>(pixel_size) * 64);
    // From the low end the key has one bit for bold, nine for the pixel size, 22 for the outline
    // and the rest for the code. A pixel size has to stay below 512 to keep out of the outline's
    // bits; those from raster_size() do.
    const std::uint64_t key =
        std::uint64_t{code} << 32 | std::uint64_t(outline_64ths) << 10 | pixel_size << 1 | bold;
    const auto [entry, is_new] = glyphs_.try_emplace(key);
    if (is_new) entry->second = rasterise(code, bold, pixel_size, outline_64ths);
    // The reference outlasts later additions, since an unordered_map does not move its elements
    // when it grows.
    return entry->second;
}

Glyph Fonts::rasterise(char32_t code, bool bold, int pixel_size, int outline_64ths) {
    const FT_Face face = faces_->text(bold);
    FT_Glyph raw = nullptr;
    FT_Set_Pixel_Sizes(face, 0, pixel_size);
    if (is_emoji(code) || FT_Get_Char_Index(face, code) == 0) return {};
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &raw) != 0) return {};

    LoadedGlyph loaded(raw);
    if (outline_64ths > 0) {
        FT_Stroker_Set(faces_->stroker.get(), outline_64ths, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        replace(loaded, [&](FT_Glyph* g) { FT_Glyph_StrokeBorder(g, faces_->stroker.get(), false, true); });
    }
    replace(loaded, [](FT_Glyph* g) { FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, true); });
    if (loaded->format != FT_GLYPH_FORMAT_BITMAP) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(loaded.get());
    const IVec2 size{drawn.bitmap.width, drawn.bitmap.rows};
    // The clear margin keeps texture filtering from picking up neighbouring glyphs. It is part of
    // both `uv` and `area`, so the two still match.
    const IVec2 padded = size + 2 * glyph_padding;
    const IVec2 corner = reserve(padded);
    Bitmap& page = page_->edit_rows(corner.y, corner.y + padded.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // FreeType's rows run from the top down and the page's from the bottom up, so they are
            // read in reverse.
            const std::uint8_t coverage = drawn.bitmap.buffer[(size.y - 1 - y) * drawn.bitmap.pitch + x];
            page.at(corner.x + glyph_padding + x, corner.y + glyph_padding + y) = {255, 255, 255, coverage};
        }
    }
    // FreeType gives the top edge above the baseline, while the area starts at the bottom: a top
    // of 20 with 26 rows and the padding gives -7.
    const Vec2 from_pen(IVec2{drawn.left, drawn.top - size.y} - glyph_padding);
    const auto em = static_cast<float>(pixel_size);
    return {page_,
            {Vec2(corner) / float{page_size}, Vec2(corner + padded) / float{page_size}},
            {from_pen / em, (from_pen + Vec2(padded)) / em}};
}

// Packs glyphs from left to right on shelves as high as their tallest glyph. A full row starts a
// new shelf, and a full page a new texture; glyphs on the old page keep it alive through their own
// pointers. A size must fit on an empty page.
IVec2 Fonts::reserve(IVec2 size) {
    if (shelf_pen_.x + size.x > page_size) {
        shelf_pen_ = {0, shelf_pen_.y + shelf_height_};
        shelf_height_ = 0;
    }
    if (!page_ || shelf_pen_.y + size.y > page_size) {
        page_ = std::make_shared<Texture>(Bitmap(IVec2{page_size}), TextureDef{.has_mipmaps = false});
        shelf_pen_ = {};
        shelf_height_ = 0;
    }
    const IVec2 corner = shelf_pen_;
    shelf_pen_.x += size.x;
    shelf_height_ = std::max(shelf_height_, size.y);
    return corner;
}

Sprite Fonts::emoji(char32_t code) {
    const std::string name = fmt::format("emoji {:X}", static_cast<std::uint32_t>(code));
    if (!is_emoji(code)) throw std::runtime_error("there is no " + name);
    return {shared_texture(name, emoji_size, [code] { return fonts().draw_emoji(code); })};
}

Sprite Fonts::lasting_emoji(char32_t code) {
    // If emoji() throws, the empty sprite stays in the map and the next call tries again.
    Sprite& kept = lasting_emoji_[code];
    if (!kept) kept = emoji(code);
    return kept;
}

Bitmap Fonts::draw_emoji(char32_t code) {
    Bitmap picture(emoji_size);
    if (FT_Load_Char(faces_->emoji.get(), code, FT_LOAD_COLOR) != 0) return picture;
    const FT_Bitmap& drawn = faces_->emoji->glyph->bitmap;
    const IVec2 size = glm::min(IVec2{drawn.width, drawn.rows}, emoji_size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t* bgra = drawn.buffer + y * drawn.pitch + x * 4;  // premultiplied
            const auto straight = [&](int i) {
                // Undoes the premultiplication: 64 at alpha 128 becomes 127. A clear pixel gives
                // 0, which avoids dividing by zero.
                return static_cast<std::uint8_t>(bgra[3] ? bgra[i] * 255 / bgra[3] : 0);
            };
            picture.at(x, emoji_size.y - 1 - y) = {straight(2), straight(1), straight(0), bgra[3]};
        }
    }
    return picture;
}

Sprite emoji(std::string_view glyph) {
    return fonts().emoji(decode_utf8(glyph).at(0));
}

}  // namespace engine
