/*
 * Breaks text into lines, places each letter in a box and draws the result in layers. The
 * constructor does all measuring, in units of the text's size, and keeps only pen positions, so
 * drawing can be repeated without new line breaks. Glyphs are looked up at draw time, at a raster
 * size that suits the screen.
 */
#include "engine/render/draw_queue.hpp"
#include "engine/render/fonts.hpp"
#include "engine/render/text_style.hpp"

namespace engine {
namespace {

// As fractions of the text's size.
constexpr float capital_height = 0.7f;
constexpr float emoji_drop = 0.22f;

// In units of the text's size; multiply by the size for a real width.
float width_of(std::u32string_view line, bool bold) {
    float width = 0;
    for (const char32_t code : line) width += fonts().advance(code, bold);
    return width;
}

/// How much of a paragraph goes on its first line: whole words, unless one word is too long.
std::size_t fitting_length(std::u32string_view paragraph, bool bold, float max_width) {
    float width = 0;
    std::size_t last_space = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] == U' ') last_space = i;
        width += fonts().advance(paragraph[i], bold);
        // With advances of 0.5 and a width of 2, "ab cd" overflows at the "d" and breaks at the
        // space, giving 2. A single word is cut where it overflows. `i > 0` grants at least one
        // letter however narrow the box, without which `break_lines` would never end.
        if (width > max_width && i > 0) return last_space > 0 ? last_space : i;
    }
    return paragraph.size();
}

// The lines are views into `text`, whose storage must outlive them. Empty text gives one empty
// line, and so does the end of a text after a final newline.
std::vector<std::u32string_view> break_lines(std::u32string_view text, bool bold, float max_width) {
    std::vector<std::u32string_view> lines;
    while (true) {
        const std::size_t length = fitting_length(text.substr(0, text.find(U'\n')), bold, max_width);
        lines.push_back(text.substr(0, length));
        if (length == text.size()) return lines;
        // Drops the one space or newline at the break; a word cut in two loses nothing.
        text.remove_prefix(length + (text[length] == U' ' || text[length] == U'\n' ? 1 : 0));
    }
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string codes;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        const bool continues = (byte & 0xC0) == 0x80;
        if (continues && !codes.empty()) {
            // A continuing byte adds six bits to the code begun by its lead byte: C3 A9 gives 3,
            // then 3 << 6 | 0x29, which is E9.
            codes.back() = codes.back() << 6 | (byte & 0x3F);
        } else {
            codes.push_back(byte & (byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07));
        }
    }
    return codes;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : size_(style.size) {
    const std::u32string codes = decode_utf8(text);
    const auto lines =
        break_lines(codes, style.bold, style.overflow == Overflow::Wrap ? box.size().x / size_ : infinity);
    float widest = 0;
    for (const auto line : lines) widest = std::max(widest, width_of(line, style.bold));
    if (style.overflow == Overflow::Shrink && widest * size_ > box.size().x) size_ = box.size().x / widest;

    const float line_height = size_ * style.line_spacing;
    const Vec2 extent{widest * size_, line_height * static_cast<float>(lines.size())};
    // Alignment is a fraction on each axis: 0 joins the lower left sides of box and text, 0.5
    // their middles, 1 their upper right sides.
    area_.min = box.at(style.alignment) - extent * style.alignment;
    area_.max = area_.min + extent;

    // Centres the capitals in their line: at size 10 with a line height of 12, the baseline is 9.5
    // below the top, leaving 2.5 above and below letters 7 high.
    float baseline = area_.max.y - (line_height + capital_height * size_) / 2;
    for (const auto line : lines) {
        float x = area_.min.x + (extent.x - width_of(line, style.bold) * size_) * style.alignment.x;
        for (const char32_t code : line) {
            if (code != U' ') letters_.push_back({code, {x, baseline}});
            x += fonts().advance(code, style.bold) * size_;
        }
        baseline -= line_height;
    }
}

void TextLayout::draw(DrawQueue& queue, const TextStyle& style) const {
    // The margin of half a size leaves room for what reaches beyond the measured area, such as
    // outlines and shadows.
    if (letters_.empty() || !queue.is_visible(area_.grown(size_ / 2))) return;
    const auto faded = [&](Colour colour) { return colour.with_alpha(colour.a * style.colour.a); };
    // Back to front: shadow, outline, letters, then emoji. The shadow uses the outline's width, so
    // that it matches the whole shape.
    if (style.shadow_drop != 0) {
        draw_letters(queue, style.bold, style.outline, {0, -style.shadow_drop * size_},
                     faded(style.shadow_colour));
    }
    if (style.outline > 0) draw_letters(queue, style.bold, style.outline, {}, faded(style.outline_colour));
    draw_letters(queue, style.bold, 0, {}, style.colour);
    draw_emoji(queue, style.colour.a);
}

void TextLayout::draw_letters(DrawQueue& queue, bool bold, float outline, Vec2 offset, Colour colour) const {
    const int pixel_size = Fonts::raster_size(size_ * queue.pixels_per_unit());
    const Texture* page = nullptr;
    for (const Letter& letter : letters_) {
        const Glyph& glyph = fonts().glyph(letter.code, bold, pixel_size, outline);
        if (!glyph.page) continue;
        // A new batch begins only where the page changes, so letters that share a page are drawn
        // together.
        if (glyph.page.get() != page) queue.begin({glyph.page});
        page = glyph.page.get();
        const Vec2 pen = letter.pen + offset;
        queue.add_rectangle({pen + glyph.area.min * size_, pen + glyph.area.max * size_}, glyph.uv, colour,
                            colour);
    }
}

void TextLayout::draw_emoji(DrawQueue& queue, float opacity) const {
    for (const Letter& letter : letters_) {
        if (!fonts().is_emoji(letter.code)) continue;
        const Sprite picture = fonts().lasting_emoji(letter.code);
        const Vec2 corner = letter.pen - Vec2{0, emoji_drop * size_};
        // Scaled to the width of an emoji's advance with its shape kept: 136x128 pixels become 1
        // by 0.94 of it.
        const Vec2 extent = picture.pixel_size() / picture.pixel_size().x * Fonts::emoji_advance * size_;
        // White, so that the text's colour doesn't tint the picture; only its opacity carries
        // over.
        queue.add_sprite(picture, {corner, corner + extent}, {palette::white.with_alpha(opacity)});
    }
}

Vec2 measure_text(std::string_view text, const TextStyle& style) {
    TextStyle unbounded = style;
    // Neither wraps nor shrinks, so the empty box has no effect on the size and only newlines
    // break lines.
    unbounded.overflow = Overflow::Spill;
    return TextLayout(text, unbounded, {}).area().size();
}

}  // namespace engine
