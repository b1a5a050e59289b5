/*
 * Makes repeatable gradient noise and paints tiling detail textures with it. A hash of whole
 * coordinates gives every lattice corner a fixed slope; `noise` blends the four slopes round a
 * point, and `fractal_noise` adds finer layers. Each texture passes a shading function to
 * `detail`, which blends from white to its darkest colour, and the noise period equals the feature
 * count so that opposite edges meet.
 */
#include "engine/geometry/noise.hpp"

#include <array>

namespace engine {
namespace {

// The casts make negative coordinates well defined, as unsigned arithmetic wraps.
std::uint32_t hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x27D4EB2Du +
                      static_cast<std::uint32_t>(y) * 0x165667B1u + 0x9E3779B9u;
    h = (h ^ (h >> 15)) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    return h ^ (h >> 16);
}

/// `value` brought into 0..period. Textures ask for millions of noise values as a game opens, and most
/// already lie in their period, so the division is left for those that do not.
int wrapped(int value, int period) {
    // A remainder takes the sign of the dividend, hence the second step: for -1 in a period of 5,
    // -1 + 5 = 4.
    return value >= 0 && value < period ? value : (value % period + period) % period;
}

/// Noise over a texture's square, with so many features across and up.
float tiled(Vec2 uv, IVec2 features, int octaves = 1) {
    return fractal_noise(uv * Vec2(features), octaves, features);
}

/// `shade_at` gives 0 for the lightest places and 1 for those that take `darkest`.
TexturePtr detail(const char* name, int size, Colour darkest, float (*shade_at)(Vec2)) {
    const auto paint = [=] {
        return Bitmap::painted_in_parallel(
            IVec2{size}, [&](Vec2 uv) { return blend(palette::white, darkest, shade_at(uv)); });
    };
    return shared_texture(std::string("detail ") + name, IVec2{size}, paint, {.repeats = true});
}

}  // namespace

float hash01(int x, int y) {
    // The 24 bits left fit a float exactly, so the result stays below 1.
    return static_cast<float>(hash(x, y) >> 8) / (1 << 24);
}

float noise(Vec2 point, IVec2 period) {
    const Vec2 floor = glm::floor(point), within = point - floor;
    const IVec2 low{wrapped(static_cast<int>(floor.x), period.x),
                    wrapped(static_cast<int>(floor.y), period.y)};
    // The last cell borrows its far corner from the first: in a period of 5, cell 4 lies between
    // corners 4 and 0.
    const IVec2 high{low.x + 1 == period.x ? 0 : low.x + 1, low.y + 1 == period.y ? 0 : low.y + 1};
    const auto corner = [](int x, int y, float dx, float dy) {
        const std::uint32_t h = hash(x, y);
        constexpr float to_slope = 1 / 127.5f;
        // Two bytes of the hash give the slope in x and y, with 0 mapped to -1 and 255 to 1.
        return (static_cast<float>(h & 0xFF) * to_slope - 1) * dx +
               (static_cast<float>(h >> 8 & 0xFF) * to_slope - 1) * dy;
    };
    // This curve is flat at 0 and 1, so neighbouring cells join without a visible crease.
    const Vec2 t = within * within * (3.0f - 2.0f * within);
    const float below = glm::mix(corner(low.x, low.y, within.x, within.y),
                                 corner(high.x, low.y, within.x - 1, within.y), t.x);
    const float above = glm::mix(corner(low.x, high.y, within.x, within.y - 1),
                                 corner(high.x, high.y, within.x - 1, within.y - 1), t.x);
    return glm::mix(below, above, t.y) * 1.8f;
}

float fractal_noise(Vec2 point, int octaves, IVec2 period) {
    float sum = 0, weights = 0;
    for (int octave = 0, scale = 1; octave < octaves; ++octave, scale *= 2) {
        const auto factor = static_cast<float>(scale);
        // The period grows with the scale, so every octave still repeats with the first. The shift
        // keeps the lattice corners, where noise is 0, from coinciding at the origin in all
        // octaves.
        sum += noise(point * factor + (factor - 1) * 0.37f, period * scale) / factor;
        weights += 1 / factor;
    }
    return sum / weights;
}

namespace textures {

TexturePtr wood() {
    return detail("wood", 512, rgb(0xC9AC92), [](Vec2 uv) {
        // The 11 must be whole for the rings to meet across the tile's edge.
        const float ring = glm::fract(uv.y * 11 + tiled(uv, {2, 4}) * 1.3f);
        // `ring` jumps from 1 back to 0, so the dark line is faded out from 0.88 to 1 to soften
        // that edge.
        return 0.2f + 0.5f * ring * ring * smooth_step(1, 0.88f, ring) + 0.3f * tiled(uv, {5, 150});
    });
}

TexturePtr felt() {
    return detail("felt", 256, rgb(0xCBCBD4), [](Vec2 uv) {
        return 0.35f + 0.4f * tiled(uv, {100, 100}) + 0.12f * tiled(uv, {12, 12});
    });
}

TexturePtr grass() {
    return detail("grass", 256, rgb(0x8FB59A), [](Vec2 uv) {
        return 0.35f + 0.5f * tiled(uv, {90, 26}) + 0.25f * tiled(uv, {6, 6}, 2);
    });
}

TexturePtr stone() {
    return detail("stone", 256, rgb(0xB4B2C2), [](Vec2 uv) {
        // Four octaves of 5 features give 5, 10, 20 and 40 across, and the last term adds fine
        // grain.
        return 0.3f + 0.5f * tiled(uv, {5, 5}, 4) + 0.15f * tiled(uv, {90, 90});
    });
}

TexturePtr paper() {
    return detail("paper", 256, rgb(0xE6E1DA), [](Vec2 uv) {
        return 0.3f + 0.3f * tiled(uv, {110, 70}) + 0.2f * tiled(uv, {9, 14}, 2);
    });
}

}  // namespace textures
}  // namespace engine
