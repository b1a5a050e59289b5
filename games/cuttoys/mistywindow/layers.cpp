#include "games/cuttoys/mistywindow/layers.hpp"

#include "engine/geometry/noise.hpp"

namespace games::mistywindow {
namespace {

struct Drop {
    Vec2 centre;
    float radius;
};

/// At most one drop in each square cell of `cell_size` pixels, for about `share` of the cells.
std::optional<Drop> drop_near(Vec2 at, float cell_size, float share, int seed, float least, float most) {
    const IVec2 cell = IVec2(glm::floor(at / cell_size));
    if (hash01(cell.x + seed, cell.y) >= share) return std::nullopt;
    const Vec2 centre =
        (Vec2(cell) + 0.25f + 0.5f * Vec2{hash01(cell.x, cell.y + seed), hash01(cell.y + seed, cell.x)}) *
        cell_size;
    const float grade = hash01(cell.x + 3, cell.y + seed) * hash01(cell.y, cell.x + 2 * seed);
    return Drop{centre, least + (most - least) * grade};
}

/// A run down the glass: each column of `spacing` pixels may hold one, ending in a drop.
struct Run {
    float x, top, bottom;
};

std::optional<Run> run_in(float x, Vec2 size, float spacing, float share, int seed) {
    const int column = floor_to_int(x / spacing);
    if (hash01(column, seed) >= share) return std::nullopt;
    const float top = size.y * (0.25f + 0.7f * hash01(column, seed + 1));
    const float length = size.y * (0.08f + 0.22f * hash01(column, seed + 2));
    return Run{(static_cast<float>(column) + 0.2f + 0.6f * hash01(column, seed + 3)) * spacing, top,
               top - length};
}

/// How a drop of water shades at `offset` from its centre: a bright rim on top and a dark foot,
/// or nothing outside it.
std::optional<Colour> drop_shade(Vec2 offset, float radius) {
    const float distance = glm::length(offset) / radius;
    if (distance > 1) return std::nullopt;
    const float lit = std::clamp(offset.y / radius, -1.0f, 1.0f);
    const float rim = std::pow(distance, 3.0f);
    Colour colour = blend(rgb(0x5C7096), palette::white, 0.5f + 0.5f * lit);
    if (lit > 0.35f && std::abs(offset.x / radius + 0.3f) < 0.35f && distance > 0.4f && distance < 0.8f)
        return palette::white.with_alpha(0.95f);
    return colour.with_alpha(0.15f + 0.6f * rim);
}

}  // namespace

Colour mist_at(Vec2 uv, Vec2 size) {
    const Vec2 at = uv * size;
    const float cloud = fractal_noise(at / 60.0f, 4);
    // Breath gathers thickest low on the pane.
    float alpha = 0.86f + 0.08f * cloud + 0.05f * (1 - uv.y);
    Colour colour = blend(rgb(0xD8E6F2), rgb(0xF8FBFE), cloud);

    if (const auto run = run_in(at.x, size, 21, 0.35f, 5)) {
        const float down = (run->top - at.y) / (run->top - run->bottom);
        if (down > 0 && down < 1 && std::abs(at.x - run->x) < 1.4f + 0.8f * down)
            alpha *= 0.25f + 0.4f * down;
    }
    if (const auto drop = drop_near(at, 9, 0.5f, 11, 0.8f, 3.2f)) {
        const Vec2 offset = at - drop->centre;
        if (glm::length(offset) < drop->radius) {
            const float lit = std::max(0.0f, (offset.y - offset.x) / drop->radius);
            colour = blend(rgb(0xC4D8EA), palette::white, lit);
            alpha = 0.4f + 0.5f * lit;
        }
    }
    return colour.with_alpha(alpha);
}

Colour droplets_at(Vec2 uv, Vec2 size) {
    const Vec2 at = uv * size;
    if (const auto run = run_in(at.x, size, 37, 0.3f, 21)) {
        const float down = (run->top - at.y) / (run->top - run->bottom);
        const float half_width = 0.7f + 0.6f * down;
        if (down > 0 && down < 1 && std::abs(at.x - run->x) < half_width)
            return rgb(0xEAF4FF, 0.22f + 0.2f * down);
        if (const auto shade = drop_shade(at - Vec2{run->x, run->bottom}, 3.6f)) return *shade;
    }
    if (const auto drop = drop_near(at, 15, 0.38f, 7, 1.2f, 4.2f)) {
        if (const auto shade = drop_shade(at - drop->centre, drop->radius)) return *shade;
    }
    return palette::white.with_alpha(0);
}

Colour foil_at(Vec2 uv, Vec2 size) {
    const Vec2 at = uv * size;
    // Brushed along its length, with broad bands of light across it.
    const float brushed = fractal_noise({at.x / 120.0f, at.y / 2.5f}, 3);
    // Measured in pixels, so that the bands keep their width on every shape of card.
    const float diagonal = (at.x * 0.8f + at.y * 0.35f) / size.x;
    const float band = 0.5f + 0.5f * std::sin(diagonal * 7.0f);
    const float glare = std::pow(0.5f + 0.5f * std::sin(diagonal * 7.0f + 0.6f), 24.0f);
    Colour colour = blend(rgb(0x8C94B0), rgb(0xF2F4FC), 0.15f + 0.6f * band + 0.25f * brushed);

    // A faint rainbow that shifts along the diagonal, as on holographic foil.
    const Colour rainbow = hsv(diagonal * 2.2f, 0.5f, 1);
    colour = blend(colour, rainbow, 0.16f);

    // Embossed stars on a lattice: light on their upper left, shade on their lower right.
    constexpr float spacing = 52;
    const auto star_height = [](Vec2 point) {
        const Vec2 cell = glm::floor(point / spacing);
        const Vec2 offset = glm::abs(point - (cell + 0.5f) * spacing);
        const float odd = std::fmod(cell.x + cell.y, 2.0f);
        const float reach = odd > 0.5f ? 9.0f : 14.0f;
        return std::clamp(1 - (offset.x * offset.y * 0.6f + std::max(offset.x, offset.y)) / reach, 0.0f,
                          1.0f);
    };
    const float emboss = star_height(at + Vec2{-1.2f, 1.2f}) - star_height(at + Vec2{1.2f, -1.2f});
    colour = emboss > 0 ? blend(colour, palette::white, std::min(1.0f, emboss * 1.6f))
                        : blend(colour, rgb(0x6A7090), std::min(1.0f, -emboss * 1.2f));
    return blend(colour, palette::white, glare * 0.3f);
}

}  // namespace games::mistywindow
