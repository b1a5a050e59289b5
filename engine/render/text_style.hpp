#pragma once

#include <string_view>
#include <vector>

#include "engine/core/colour.hpp"

namespace engine {

class DrawQueue;

/// Where text sits in its box, as fractions from the bottom left.
namespace align {
inline const Vec2 centre{0.5f, 0.5f};
inline const Vec2 left{0, 0.5f};
inline const Vec2 right{1, 0.5f};
inline const Vec2 top{0.5f, 1};
inline const Vec2 top_left{0, 1};
inline const Vec2 bottom_left{0, 0};
}  // namespace align

enum class Overflow { Spill, Wrap, Shrink };

/// Lengths are in the units of the text's object: screen pixels under a canvas.
struct TextStyle {
    float size = 48;
    Colour colour = palette::ink;
    bool bold = true;
    Vec2 alignment = align::centre;
    Overflow overflow = Overflow::Spill;
    float line_spacing = 1.25f;
    /// As fractions of `size`.
    float outline = 0;
    Colour outline_colour = palette::white;
    float shadow_drop = 0;
    Colour shadow_colour = palette::ink.with_alpha(0.25f);

    bool operator==(const TextStyle&) const = default;
};

/// Text that has been broken into lines and placed in a box.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    const Rect& area() const { return area_; }
    void draw(DrawQueue& queue, const TextStyle& style) const;

private:
    struct Letter {
        char32_t code;
        Vec2 pen;  // on the baseline
    };

    void draw_letters(DrawQueue& queue, bool bold, float outline, Vec2 offset, Colour colour) const;
    void draw_emoji(DrawQueue& queue, float opacity) const;

    std::vector<Letter> letters_;
    Rect area_{};
    float size_ = 0;
};

/// The size of text that is broken only at its own line ends.
Vec2 measure_text(std::string_view text, const TextStyle& style);

std::u32string decode_utf8(std::string_view text);

}  // namespace engine
