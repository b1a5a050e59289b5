/*
 * Computes shades, blends and conversions of sRGB colours, and reads colours from hexadecimal
 * text.
 */
#include "engine/core/colour.hpp"

#include <charconv>

namespace engine {

Colour Colour::lighter(float amount) const {
    // White takes this alpha, so only the colour moves.
    return blend(*this, palette::white.with_alpha(a), amount);
}

Colour Colour::deeper(float amount) const {
    const float peak = std::max({r, g, b, 1e-4f});
    const auto deepen = [&](float channel, float dimming) {
        // The strongest channel has a ratio of 1 and only dims, while the weaker ones also shrink
        // by their power, which deepens the hue.
        return channel * std::pow(channel / peak, amount) * (1 - dimming * amount);
    };
    // Blue dims least, so that whites and greys shade towards lilac.
    return {deepen(r, 0.5f), deepen(g, 0.56f), deepen(b, 0.38f), a};
}

Vec3 Colour::linear() const {
    return Vec3{r, g, b} * Vec3{r, g, b};
}

Colour hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // At hue 0 the offsets 0, 4 and 2 give 1, 0 and 0: pure red.
        const float pure = clamp01(std::abs(wrap(hue * 6 + offset, 6) - 3) - 1);
        return value * blend(1.0f, pure, saturation);
    };
    return {channel(0), channel(4), channel(2), 1};
}

Colour blend(Colour a, Colour b, float t) {
    return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}

std::optional<Colour> parse_colour(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Starting at 1 leaves a colour without alpha digits opaque.
    Vec4 channels{1};
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
        unsigned value = 0;
        const char* end = text.data() + digits;
        if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
        // One digit counts as its double: 8 / 15 equals 0x88 / 255.
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255 : 15);
    }
    return Colour{channels.r, channels.g, channels.b, channels.a};
}

}  // namespace engine
