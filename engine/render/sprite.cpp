/*
 * Paints the stock shapes as white pictures whose alpha comes from a coverage function, and cuts
 * sheets into cells. Each shape hands its function and a name to `stock`, which wraps them in a
 * shared texture. The rounded shapes are round pictures sliced through the middle.
 */
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

constexpr int stock_size = 128;
constexpr float stock_pixel = 2.0f / stock_size;

/// `coverage` gets a point in -1..1.
Sprite stock(const char* name, float (*coverage)(Vec2)) {
    const auto paint = [coverage] {
        return Bitmap::painted(IVec2{stock_size}, [&](Vec2 uv) {
            return palette::white.with_alpha(coverage(uv * 2.0f - 1.0f));
        });
    };
    return {shared_texture(std::string("stock ") + name, IVec2{stock_size}, paint)};
}

float within(float radius, Vec2 point) {
    // The edges are given in falling order: 0 at the radius, rising to 1 two pixels further in.
    return smooth_step(radius, radius - 2 * stock_pixel, glm::length(point));
}

}  // namespace

Sprite Sprite::cell(int index, int columns, int rows) const {
    const Vec2 grid{columns, rows};
    // Reading order starts at the top but uv at the bottom, so rows are flipped: cell 5 of 4
    // columns and 2 rows is column 1, row 0.
    const Vec2 corner{index % columns, rows - 1 - index / columns};
    return part({corner / grid, (corner + 1.0f) / grid});
}

namespace sprites {

Sprite disc() {
    return stock("disc", [](Vec2 p) { return within(1, p); });
}

Sprite ring() {
    return stock("ring", [](Vec2 p) { return within(1, p) - within(0.86f, p); });
}

Sprite glow() {
    return stock("glow", [](Vec2 p) { return std::pow(smooth_step(1, 0, glm::length(p)), 1.5f); });
}

Sprite sparkle() {
    return stock("sparkle", [](Vec2 p) {
        // Square roots bend the outline inwards: it reaches 1 on the axes but only 0.25 on the
        // diagonals.
        const float star = smooth_step(1, 0.86f, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)));
        return std::max(star, 0.45f * smooth_step(0.6f, 0, glm::length(p)));
    });
}

Sprite rounded() {
    // Margins of 64 out of 128 pixels leave a quarter disc for each corner.
    return disc().sliced(Vec2{stock_size / 2});
}

Sprite rounded_shadow() {
    const auto coverage = [](Vec2 p) { return smooth_step(1, 0.2f, glm::length(p)); };
    return stock("shadow", coverage).sliced(Vec2{stock_size / 2});
}

}  // namespace sprites
}  // namespace engine
