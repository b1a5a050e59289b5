#pragma once

#include "games/common/game.hpp"

namespace games::wordcolour {

struct Ink {
    const char* name;
    Colour colour;
};

/// Every word is written on the same dark glass, so each ink needs only to read on that.
inline constexpr Ink inks[] = {
    {"Red", rgb(0xFF5A5A)},    {"Blue", rgb(0x40A4FF)},   {"Green", rgb(0x3CDC64)},
    {"Yellow", rgb(0xFFEE3C)}, {"Purple", rgb(0xB474FF)}, {"Orange", rgb(0xFF9A24)},
    {"White", rgb(0xFFFFFF)},  {"Pink", rgb(0xFFA6D8)},   {"Brown", rgb(0xC8925E)}};

/// The lightest that the glass of `art/key.svg` gets behind its word.
inline constexpr Colour glass_behind_words = rgb(0x2C3070);

/// As the web's accessibility rules measure it: 1 for equal colours, 21 for black on white.
inline float contrast_ratio(Colour a, Colour b) {
    const auto luminance = [](Colour c) {
        const auto linear = [](float v) {
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace games::wordcolour
