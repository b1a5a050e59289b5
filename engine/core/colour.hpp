#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

/// sRGB with straight alpha, each channel in 0..1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour with_alpha(float alpha) const { return {r, g, b, alpha}; }
    /// Towards white.
    Colour lighter(float amount) const;
    /// Darker and more saturated, as shade should be; never grey.
    Colour deeper(float amount) const;
    Vec4 vector() const { return {r, g, b, a}; }
    /// By squaring, as the shaders do.
    Vec3 linear() const;

    constexpr Colour operator*(Colour other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Colour&) const = default;
};

/// From 0xRRGGBB.
constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// Hue in turns (0..1, wrapping).
Colour hsv(float hue, float saturation, float value);
Colour blend(Colour a, Colour b, float t);
/// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Colour> parse_colour(std::string_view text);

/// A colour as a texture stores it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel from(Colour colour) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5f);
        };
        return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
    }
    Colour colour() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

namespace palette {
inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour black{0, 0, 0, 1};
inline constexpr Colour clear{1, 1, 1, 0};
inline constexpr Colour coral = rgb(0xFF4D6D);
inline constexpr Colour orange = rgb(0xFF9430);
inline constexpr Colour sun = rgb(0xFFD530);
inline constexpr Colour mint = rgb(0x4FD672);
inline constexpr Colour sky = rgb(0x35B4F5);
inline constexpr Colour violet = rgb(0xA070F5);
inline constexpr Colour ink = rgb(0x2B2D52);
inline constexpr Colour mist = rgb(0xC4E8FF);
inline constexpr Colour blush = rgb(0xFFE2E4);
inline constexpr Colour rainbow[] = {coral, orange, sun, mint, sky, violet};
}  // namespace palette

}  // namespace engine
