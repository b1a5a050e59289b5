#include "games/boardpuzzles/pegsolitaire/tabletop.hpp"

namespace games::pegsolitaire {
namespace {

/// The planks run across the view and well past what a tall screen shows.
constexpr Vec2 table_size{22, 34};
constexpr float plank_width = 2.3f, seam_width = 0.05f;
/// The cloth is square, turned so that its corners show beyond the round board, and fringed at two ends.
constexpr float cloth_side = 11.8f, cloth_turn = 36, cloth_lift = 0.012f, fringe_length = 0.42f;
constexpr Colour wash = rgb(0xDCEEE8), check = rgb(0xF4ADA6), hem = rgb(0xFFF8F0);
/// One tile of the gingham holds two checks each way.
constexpr float gingham_tile = 1.7f;

/// The window's light: where it falls, in panes, from the far left towards the near right.
constexpr Vec2 sun_travel{0.93f, -0.37f};
constexpr Vec2 window_middle{-1.5f, 6.2f};
constexpr Vec2 window_half{9, 3.4f};
/// The bars between the panes: one along the light, two across it.
constexpr float mullion = 0.3f, bar_apart = 6, penumbra = 0.6f, bar_penumbra = 0.2f;
constexpr Colour sun = rgb(0xFFE0AA), shade = rgb(0x9AA8C8);
/// The room darkens away from the table's middle.
constexpr float pool_radius = 7, dusk_radius = 18, dusk_depth = 0.35f;

/// 1 inside the span from -`half` to `half`, fading over the penumbra.
float within(float at, float half, float soft = penumbra) {
    return smooth_step(half + soft / 2, half - soft / 2, std::abs(at));
}

/// How much of the window's light reaches a place on the table.
float sunlight(Vec2 at, float board_radius) {
    const Vec2 across{-sun_travel.y, sun_travel.x};
    const Vec2 from = at - window_middle;
    const float along = glm::dot(from, sun_travel), aside = glm::dot(from, across);
    const float panes = within(along, window_half.x) * within(aside, window_half.y);
    const float bars = std::max({within(aside, mullion / 2, bar_penumbra),
                                 within(along - bar_apart / 2, mullion / 2, bar_penumbra),
                                 within(along + bar_apart / 2, mullion / 2, bar_penumbra)}) *
                       0.8f;
    // The board stands in the way, a little towards the window.
    constexpr float board_height = 0.75f;
    const float behind_board =
        smooth_step(board_radius + 0.5f, board_radius - 0.2f, glm::length(at - sun_travel * board_height));
    return panes * (1 - bars) * (1 - behind_board);
}

/// The colour that a surface of `base` takes where it lies: warm in the sun, cooler in the room's
/// shade, darker towards the room's edges, and darkest in a soft ring round the board's foot.
Colour lit(Colour base, Vec2 at, float board_radius) {
    const float dusk = smooth_step(pool_radius, dusk_radius, glm::length(at * Vec2{1.1f, 1}));
    const float foot = smooth_step(board_radius + 1.1f, board_radius, glm::length(at - Vec2{0.2f, -0.15f}));
    Colour colour = blend(base, base * shade, 0.22f + 0.1f * dusk);
    colour = blend(colour, base.deeper(dusk_depth), dusk);
    colour = blend(colour, base.deeper(0.45f), 0.5f * foot);
    return blend(colour, blend(base, sun, 0.7f).lighter(0.3f), 0.85f * sunlight(at, board_radius));
}

/// A limewashed grain: white paint worn thin over pale wood, its rings showing through.
TexturePtr limewashed_grain() {
    constexpr int size = 256;
    return shared_texture(
        "limewashed grain", IVec2{size},
        [] {
            return Bitmap::painted_in_parallel(IVec2{size}, [](Vec2 uv) {
                const float ring = glm::fract(uv.y * 9 + fractal_noise(uv * Vec2{1, 4}, 2, {1, 4}) * 0.9f);
                const float streaks = 0.5f + 0.5f * fractal_noise(uv * Vec2{2, 90}, 2, {2, 90});
                const float grain = 0.55f * ring * ring * smooth_step(1, 0.9f, ring) + 0.45f * streaks;
                return blend(palette::white, rgb(0xC2AB94), 0.05f + 0.42f * grain);
            });
        },
        {.repeats = true});
}

/// A sheet over the given rows and columns, which need not be evenly spaced.
MeshData sheet(const std::vector<float>& xs, const std::vector<float>& zs) {
    const IVec2 cells{static_cast<int>(xs.size()) - 1, static_cast<int>(zs.size()) - 1};
    return solids::surface(cells, [&](Vec2 uv) {
        const auto pick = [](const std::vector<float>& values, float t) {
            return values[static_cast<std::size_t>(std::lround(t * static_cast<float>(values.size() - 1)))];
        };
        return Vec3{pick(xs, uv.x), 0, pick(zs, uv.y)};
    });
}

std::vector<float> evenly(float from, float to, int steps) {
    std::vector<float> values;
    for (int i = 0; i <= steps; ++i)
        values.push_back(blend(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    return values;
}

/// One plank, `middle` being the z of its middle. Its butt joint and long edges have narrow columns
/// and rows of their own, so the seams can be painted dark.
MeshData plank(int index, float middle, float board_radius) {
    const float joint = (hash01(index, 3) - 0.5f) * 16;
    std::vector<float> xs;
    for (const float x : evenly(-table_size.x / 2, table_size.x / 2, 64))
        if (std::abs(x - joint) > seam_width) xs.push_back(x);
    xs.push_back(joint - seam_width / 2);
    xs.push_back(joint + seam_width / 2);
    std::ranges::sort(xs);
    std::vector<float> zs{0};
    for (const float v : {seam_width, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.88f}) zs.push_back(v * plank_width);
    zs.push_back(plank_width - seam_width);
    zs.push_back(plank_width);
    for (float& z : zs) z += middle - plank_width / 2;

    const float shade_of_plank = hash01(index, 11) - 0.5f;
    const Colour tint = blend(wash, shade_of_plank > 0 ? wash.lighter(0.5f) : wash.deeper(0.25f),
                              std::abs(shade_of_plank) * 1.2f);
    MeshData board = sheet(xs, zs);
    for (Vertex& vertex : board.vertices) {
        // The grain runs along each plank, which starts somewhere else in it.
        vertex.uv = {vertex.position.x / 16 + hash01(index, 5),
                     (vertex.position.z - middle) / 5 + hash01(index, 9)};
        const float from_middle = std::abs(vertex.position.z - middle);
        const bool at_seam = from_middle > plank_width / 2 - seam_width / 2 ||
                             std::abs(vertex.position.x - joint) < seam_width;
        // Each plank is rounded a little at its edges, so they darken towards the seams.
        const float edge = smooth_step(plank_width * 0.3f, plank_width / 2, from_middle);
        const Colour colour = at_seam ? wash.deeper(0.45f) : blend(tint, tint.deeper(0.15f), edge);
        vertex.colour = lit(colour, {vertex.position.x, vertex.position.z}, board_radius);
    }
    return board;
}

MeshData planks(float board_radius) {
    MeshData table;
    const int count = static_cast<int>(table_size.y / plank_width);
    for (int i = 0; i < count; ++i)
        table.append(
            plank(i, (static_cast<float>(i) + 0.5f) * plank_width - table_size.y / 2 + 4, board_radius));
    return table;
}

/// Rose gingham: white where neither band runs, a tint where one does and the full rose where both cross,
/// over the cotton's fine weave.
TexturePtr gingham() {
    constexpr int size = 64;
    return shared_texture(
        "rose gingham", IVec2{size},
        [] {
            return Bitmap::painted(IVec2{size}, [](Vec2 uv) {
                const auto band = [](float t) {
                    return smooth_step(0.02f, 0.05f, std::abs(glm::fract(t * 2) - 0.5f) - 0.2f);
                };
                const float bands = band(uv.x) + band(uv.y);
                const float weave = 0.5f + 0.5f * fractal_noise(uv * Vec2{32, 32}, 1, {32, 32});
                return blend(blend(hem, check, 0.55f * bands), check.deeper(0.2f), 0.07f * weave);
            });
        },
        {.repeats = true});
}

/// Where the tassels take the texture: the middle of a white check.
constexpr Vec2 white_check{0.25f, 0.25f};

/// The cloth is darkened a little at its hem, where it is folded over twice.
Colour hemmed(Vec2 local) {
    const float edge = cloth_side / 2 - std::max(std::abs(local.x), std::abs(local.y));
    return edge < 0.35f ? palette::white.deeper(0.1f) : palette::white;
}

/// The tassels along one fringed end, lying flat on the planks.
MeshData fringe(float side_sign) {
    MeshData tassels;
    constexpr int count = 44;
    for (int i = 0; i < count; ++i) {
        const float x =
            (static_cast<float>(i) + 0.5f) / count * (cloth_side - 0.3f) - (cloth_side - 0.3f) / 2;
        const float length = fringe_length * (0.8f + 0.4f * hash01(i, side_sign > 0 ? 21 : 23));
        tassels.append(solids::ground({0.08f, length})
                           .move({x, 0, side_sign * (cloth_side / 2 + length / 2 - 0.02f)})
                           .paint(palette::white));
    }
    return tassels;
}

MeshData cloth(float board_radius) {
    constexpr int cells = 36;
    MeshData sheet_of_linen =
        sheet(evenly(-cloth_side / 2, cloth_side / 2, cells), evenly(-cloth_side / 2, cloth_side / 2, cells));
    for (Vertex& vertex : sheet_of_linen.vertices) {
        vertex.colour = hemmed({vertex.position.x, vertex.position.z});
        vertex.uv = Vec2{vertex.position.x, vertex.position.z} / gingham_tile;
    }
    MeshData tassels = fringe(1).append(fringe(-1));
    for (Vertex& vertex : tassels.vertices) vertex.uv = white_check;
    sheet_of_linen.append(tassels);
    sheet_of_linen.turn(Vec3{0, cloth_turn, 0}).move({0, cloth_lift, 0});
    for (Vertex& vertex : sheet_of_linen.vertices)
        vertex.colour = lit(vertex.colour, {vertex.position.x, vertex.position.z}, board_radius);
    return sheet_of_linen;
}

}  // namespace

void add_tabletop(Object& table, float board_radius) {
    add_model(table, "Planks", planks(board_radius), materials::unlit({}, limewashed_grain()));
    add_model(table, "Cloth", cloth(board_radius), materials::unlit({}, gingham()));
}

}  // namespace games::pegsolitaire
