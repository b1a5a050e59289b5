/*
 * Draws a tube in layers from back to front: back glass, liquid, falling stream, front glass. The
 * liquid is worked out afresh in each draw: world up is taken into the tube's own axes, and the
 * rectangle of the tube's inside is cut at the height along that direction which leaves the right
 * number of layers below it. The sheet's alpha then trims these straight-edged shapes to the round
 * glass. Marks, bulges and the surface ellipse suit only an upright tube, so they fade or flatten
 * as it tips.
 */
#include "games/tubesort/glass.hpp"

#include "engine/render/draw_queue.hpp"

namespace games::tubesort {
namespace {

/// The sheet has a tall cell for each of these, and then a grid of small pictures.
enum TallCell { back_cell, liquid_cell, liquid_core_cell, front_cell };
/// The colours' marks come first.
enum SmallCell { question_cell = colour_count, lens_cell, lens_core_cell, glow_cell };

const Rect tall_area{{-8 / 3.0f, -9.6f}, {8 / 3.0f, 5.4f}};
const Rect inside{{-Glass::inner_radius, -8.3f}, {Glass::inner_radius, Glass::mouth}};
/// A small cell's size, in diameters of the disc that is drawn in it.
const Vec2 small_cell_size{128 / 112.0f, 144 / 112.0f};
constexpr float layer_height = 2.65f, inner_corner = 1.42f;
constexpr float lens_height = 0.85f, mark_size = 1.5f;
constexpr float stream_width = 0.62f, depth_at_lip = 0.4f;
/// An overlap that keeps hairlines from showing between pieces.
constexpr float seam = 0.05f;
constexpr Colour cover_colour = rgb(0x6A6EA6);

/// Multiplying by itself keeps even a pale colour's shade from going grey.
Colour shade_of(Colour colour) {
    return colour.deeper(0.55f) * colour.lighter(0.2f);
}

Sprite tall(const Sprite& sheet, TallCell cell) {
    return sheet.cell(cell, 6);
}

Sprite small(const Sprite& sheet, int cell) {
    return sheet.part({{2 / 3.0f, 0}, {1, 1}}).cell(cell, 4, 5);
}

void draw_small(DrawQueue& queue, const Sprite& sheet, int cell, Vec2 centre, Vec2 size, Colour colour) {
    queue.add_sprite(small(sheet, cell), Rect::around(centre, size * small_cell_size), {colour});
}

/// A convex shape with room for a rectangle that has been cut twice.
struct Patch {
    std::array<Vec2, 8> points;
    std::size_t count = 0;

    static Patch of(const Rect& area) { return {{area.min, area.at({1, 0}), area.max, area.at({0, 1})}, 4}; }

    // Keeps what lies at or below `level` along `up`, adding a point wherever an edge crosses that
    // line. A corner exactly on the line is kept once, since a product of zero adds no crossing.
    // Cutting a convex shape adds at most one point, so a rectangle has at most six after two
    // cuts.
    Patch below(Vec2 up, float level) const {
        Patch kept{};
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = points[i], to = points[(i + 1) % count];
            const float from_height = glm::dot(from, up) - level, to_height = glm::dot(to, up) - level;
            if (from_height <= 0) kept.points.at(kept.count++) = from;
            if (from_height * to_height < 0)
                kept.points.at(kept.count++) = blend(from, to, from_height / (from_height - to_height));
        }
        return kept;
    }

    float area() const {
        float twice = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = points[i], to = points[(i + 1) % count];
            twice += from.x * to.y - from.y * to.x;
        }
        return twice / 2;
    }
};

float layers_below(Vec2 up, float level) {
    return Patch::of(inside).below(up, level).area() / (inside.size().x * layer_height);
}

/// How high, along `up`, so many layers reach.
float level_of(Vec2 up, float layers) {
    // Bisection works because the area below the line never shrinks as the line rises. The search
    // spans 15 to either side of the origin, while the farthest inside corner is about 8.5 away,
    // and ends within 0.001. Upright, one layer reaches -8.3 + 2.65 = -5.65. More layers than fit
    // leave the line above the whole inside.
    constexpr int halvings = 16;
    float low = -tall_area.size().y, high = tall_area.size().y;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (low + high) / 2;
        (layers_below(up, middle) < layers ? low : high) = middle;
    }
    return high;
}

void draw_patch(DrawQueue& queue, const Patch& patch, const Sprite& mask, Colour colour) {
    // Past the end the last point is repeated: five points give the quads 0 1 2 3 and 0 3 4 4. The
    // texture position follows the point's place in the tube, so the mask stays put while the
    // liquid moves.
    const auto corner = [&](std::size_t i) {
        const Vec2 point = patch.points[std::min(i, patch.count - 1)];
        return Corner{transform_point(queue.model(), Vec3(point, 0)),
                      mask.uv.at((point - tall_area.min) / tall_area.size()), colour};
    };
    queue.begin({mask.texture});
    for (std::size_t i = 1; i + 1 < patch.count; i += 2)
        queue.add_quad({corner(0), corner(i), corner(i + 1), corner(i + 2)});
}

/// The size of the ellipse that a surface at this height makes in the upright tube.
Vec2 lens_size(float height) {
    // The bottom corners are rounded with a radius of 1.42, so the ellipse narrows along a circle
    // near the floor: from 3.5 wide at -6.88 to 0.66 at -8.3, where its height is zero too.
    const float into_corner = std::clamp(inside.min.y + inner_corner - height, 0.0f, inner_corner);
    const float narrowing = inner_corner - std::sqrt(inner_corner * inner_corner - into_corner * into_corner);
    return {2 * (Glass::inner_radius - narrowing), std::min(lens_height, height - inside.min.y)};
}

/// Bulges a layer's lower edge into the layer beneath, as a round tube shows it.
void draw_bulge(DrawQueue& queue, const Sprite& sheet, float height, float depth, Colour colour) {
    const Rect lower_half{{0, 0}, {1, 0.5f}};
    const Vec2 reach = lens_size(height) * small_cell_size * Vec2{0.5f, depth / 2};
    const Rect area{{-reach.x, height - reach.y}, {reach.x, height + seam}};
    queue.add_sprite(small(sheet, lens_cell).part(lower_half), area, {shade_of(colour)});
    queue.add_sprite(small(sheet, lens_core_cell).part(lower_half), area, {colour});
}

/// Each colour has a sign of its own, for those who cannot tell the colours apart.
void draw_mark(DrawQueue& queue, const Sprite& sheet, const Liquid& liquid, Vec2 centre, float opacity) {
    const auto& colours = liquid_palette();
    // Palette number 1 has mark 0, and so on. The search compares exact colours, so a liquid must
    // carry its palette colour unblended; that is why the cover is a separate number.
    const int mark =
        static_cast<int>(std::find(colours.begin() + 1, colours.end(), liquid.colour) - colours.begin()) - 1;
    const bool is_pale = liquid.colour.r + 2 * liquid.colour.g > 2.2f;
    const Colour ink =
        is_pale ? liquid.colour.deeper(0.7f) * liquid.colour * liquid.colour : liquid.colour.lighter(0.6f);
    draw_small(queue, sheet, mark, centre, Vec2{mark_size},
               ink.with_alpha(0.7f * opacity * (1 - liquid.cover)));
    draw_small(queue, sheet, question_cell, centre, Vec2{mark_size * 1.2f},
               cover_colour.lighter(0.75f).with_alpha(opacity * liquid.cover));
}

float total_of(std::span<const Liquid> liquids) {
    float total = 0;
    for (const Liquid& liquid : liquids) total += liquid.amount;
    return total;
}

}  // namespace

const std::vector<Colour>& liquid_palette() {
    // The order matters: level files store positions in this list, and draw_mark() finds a
    // colour's sign by the same position.
    static const std::vector<Colour> colours{
        palette::clear,  palette::coral, palette::orange, rgb(0xFFDF32), rgb(0x3DD16E), palette::sky,
        palette::violet, rgb(0xFFA8DC),  rgb(0xFFF3DA),   rgb(0x2F4FEA), rgb(0x089C9C), rgb(0x9E6236),
        rgb(0xB4F53C),   rgb(0xA8123C),  rgb(0x8CF7EE),   rgb(0xE02BD4), rgb(0x1C7030)};
    return colours;
}

float Glass::surface() const {
    return inside.min.y + total_of(liquids) * layer_height;
}

Bounds Glass::bounds() const {
    return Bounds{{-radius, foot, 0}, {radius, mouth, 0}}.transformed(object().matrix());
}

void Glass::draw(DrawQueue& queue) {
    queue.add_sprite(tall(sheet_, back_cell), tall_area, {});
    if (total_of(liquids) > 0) draw_liquids(queue);
    if (inflow > 0) draw_stream(queue);
    queue.add_sprite(tall(sheet_, front_cell), tall_area, {});
}

void Glass::draw_liquids(DrawQueue& queue) const {
    // The transpose does the work of an inverse for a rotation, mirrored or not. With an even
    // scale it is off by a factor alone, which `unit` removes.
    const Vec2 up = unit(Vec2(glm::transpose(glm::mat3(queue.model())) * Vec3(direction_at(90 + slosh), 0)));
    // By the sine of the lean: 1 up to about 6 degrees, 0 from about 17.
    const float upright = smooth_step(0.3f, 0.1f, std::abs(up.x));
    const float lip = glm::dot(Vec2{-std::copysign(inner_radius, up.x), mouth}, up);
    // draw() comes here only with a total above zero, so it can be divided by. With two layers in
    // the tube, room for three up to just above the lip and a spill of 1, the swell is 1.5 and the
    // liquid is drawn as three layers.
    const float total = total_of(liquids);
    // The last of it drains away, however far the tube is tipped.
    const float swell = blend(1, layers_below(up, lip + depth_at_lip) / total, spill * clamp01(total));

    float poured = 0, floor = -tall_area.size().y;
    Colour colour;
    for (const Liquid& liquid : liquids) {
        if (liquid.amount == 0) continue;
        const float base = inside.min.y + poured * layer_height;
        const bool is_lowest = poured == 0;
        poured += liquid.amount;
        const float level = level_of(up, poured * swell);
        // The second cut turns both signs and so keeps what lies above `floor`, where the layer
        // beneath ended. The first floor is below the whole tube.
        const Patch patch = Patch::of(inside.grown(seam)).below(up, level).below(-up, -floor);
        const Colour beneath = std::exchange(colour, blend(liquid.colour, cover_colour, liquid.cover));
        draw_patch(queue, patch, tall(sheet_, liquid_cell), shade_of(colour));
        draw_patch(queue, patch, tall(sheet_, liquid_core_cell), colour);
        // Neighbours of one colour get no edge between them, so that a run looks like one body of
        // liquid.
        if (!is_lowest && colour != beneath && upright > 0) draw_bulge(queue, sheet_, base, upright, colour);
        draw_mark(queue, sheet_, liquid, {0, base + layer_height * (is_lowest ? 0.47f : 0.36f)},
                  upright * smooth_step(0.7f, 1, liquid.amount));
        floor = level;
    }
    draw_small(queue, sheet_, lens_cell, {0, surface()}, lens_size(surface()) * Vec2{1, upright},
               colour.lighter(0.35f));
}

void Glass::draw_stream(DrawQueue& queue) const {
    const float half_width = stream_width / 2 * inflow * (1 + 0.08f * std::sin(game_time().now() * 40));
    const Rect fall{{-half_width, surface()}, {half_width, mouth + stream_height}};
    const Rect straight_part{{0.15f, 0.4f}, {0.85f, 0.6f}};
    queue.add_sprite(tall(sheet_, liquid_cell).part(straight_part), fall, {inflow_colour});
    queue.add_sprite(small(sheet_, glow_cell), fall, {inflow_colour.lighter(0.6f)});
    draw_small(queue, sheet_, lens_cell, {0, fall.max.y}, Vec2{2 * half_width}, inflow_colour);
    draw_small(queue, sheet_, lens_cell, {0, fall.min.y}, Vec2{5, 1.3f} * half_width,
               inflow_colour.lighter(0.6f));
}

Object& add_glass_picture(Object& parent, Vec2 at, float height, const std::vector<int>& layers) {
    // The origin lies 2.15 above the middle between mouth and foot, so the picture is raised by
    // that much, scaled, to centre it on `at`: by 21.5 for a height of 133. More layers than
    // slots, or a number outside the palette, throws.
    const float scale = height / (Glass::mouth - Glass::foot);
    Object& picture =
        add_rect(parent, "Tube", {.at = at - Vec2{0, (Glass::mouth + Glass::foot) / 2 * scale}});
    auto& glass = picture.set_local_scale(scale).add<Glass>();
    for (std::size_t i = 0; i < layers.size(); ++i)
        glass.liquids.at(i) = {liquid_palette().at(static_cast<std::size_t>(layers[i])), 1};
    return picture;
}

}  // namespace games::tubesort
