/*
 * Describes six vegetables as data with small functions for skin and top, and turns a description
 * into a row of slice meshes. A closed skin is swept along x, painted by vertex and then cut by
 * upright planes, whose new faces take their picture from the kind's cell in a shared texture.
 * `radius_at` and `centre_at` serve both the skin and the cut faces, so the pictures follow the
 * thickness and bend of the body. Texture coordinates first steer the painting and are only then
 * replaced by the white spot.
 */
#include "games/cuttoys/vegetables/produce.hpp"

#include "engine/geometry/slice.hpp"

namespace games::vegetables {
namespace {

constexpr IVec2 skin_cells{40, 48};
/// The first and the last slice are this much thicker than the others.
constexpr float end_thickness = 1.7f;
/// A cut face's radius in its cell of the picture, whose corner is white for the skin.
constexpr float face_radius = 0.4f;
const Vec2 white_spot{0.008f, 0.988f};
constexpr Colour leaf_green = rgb(0x3FB84E), stalk_green = rgb(0x7CCB4A);

MeshData stalk(float length, float radius) {
    // The path starts at x = 0.05, inside the shoulder, so that no gap shows where the stalk meets
    // it.
    const std::vector<Vec3> path{{0.05f, 0, 0}, {-length * 0.5f, 0.02f, 0.02f}, {-length, 0.1f, 0.12f}};
    // The radius goes from 1.2 times the given one to about 0.91 two thirds of the way along, and
    // swells again to 1.0 at the end.
    return solids::tube(
               smooth_path(path, 4), [=](float t) { return radius * (1.2f - 0.9f * t + 0.7f * t * t); }, 10)
        .paint(stalk_green);
}

MeshData leaf(Vec3 radii, float reach, Colour colour) {
    return solids::sphere(1, 10).scale(radii).move({-reach, 0, 0}).paint(colour);
}

MeshData bunch(const MeshData& sprig) {
    MeshData leaves;
    for (const Vec2 turn : {Vec2{-26, -6}, Vec2{27, -8}, Vec2{0, -4}, Vec2{-12, -30}, Vec2{14, -34}})
        leaves.append(MeshData(sprig).turn(Vec3{0, turn.x, turn.y}));
    return leaves;
}

MeshData carrot_top() {
    MeshData sprig = solids::tube({{0.05f, 0, 0}, {-0.5f, 0, 0}}, 0.028f, 8).paint(stalk_green);
    // The leaflets are turned before they are moved, so all three fan out from one point near the
    // end of the sprig.
    for (const float turn : {-55.0f, 0.0f, 55.0f})
        sprig.append(
            leaf({0.13f, 0.025f, 0.06f}, 0.11f, leaf_green).turn(Vec3{0, turn, 0}).move({-0.42f, 0, 0}));
    return bunch(sprig);
}

MeshData radish_top() {
    return bunch(solids::tube({{0.05f, 0, 0}, {-0.55f, 0.025f, 0}}, 0.022f, 8)
                     .paint(stalk_green.lighter(0.4f))
                     .append(leaf({0.26f, 0.03f, 0.13f}, 0.45f, leaf_green)));
}

/// A stalk, with sepals that lie back over the shoulder.
MeshData calyx(float radius, float length, float opening) {
    MeshData cap = stalk(0.36f, radius * 0.3f);
    const MeshData sepal = leaf({length, 0.045f, radius * 0.52f}, 0, leaf_green).turn(Vec3{0, 0, opening});
    // A sepal is tilted first, then set out on the shoulder, and last turned about the vegetable's
    // axis; six steps of 60 degrees close the ring.
    for (int i = 0; i < 6; ++i)
        cap.append(MeshData(sepal).move({length * 0.45f, radius * 0.72f, 0}).turn(Vec3{60 * i, 0, 0}));
    return cap;
}

float crease(float along) {
    // The noise depends only on the way along, so a crease runs right round. The carrot's skin and
    // `radius_at` both use it, which keeps the darker lines in the grooves.
    return smooth_step(0.15f, 0.6f, noise({along * 21, 0.5f}));
}

Colour carrot_skin(float along, float angle) {
    // Over a full turn `angle / 60` goes from 0 to 6, the same as the noise's period, so the
    // pattern meets itself without a seam. The other skins pair their divisor and period likewise:
    // 18 with 20, and 20 with 18.
    return blend(rgb(0xFF8A24), rgb(0xEE6614),
                 crease(along) * (0.6f + noise({along * 9, angle / 60}, {256, 6})));
}

Colour cucumber_skin(float along, float angle) {
    // Ten stripes match the ten ribs. The minus sign keeps the crests dark and puts the light
    // stripes in the furrows.
    const float stripe = -std::cos(to_radians(angle * 10)) + noise({along * 18, angle / 18}, {256, 20});
    return blend(rgb(0x1F8F44), rgb(0x8AD45A), smooth_step(0.2f, 1.6f, stripe) * (0.4f + 0.6f * along));
}

Colour radish_skin(float along, float angle) {
    const float blush = along + 0.08f * noise({along * 3, angle / 20}, {256, 18});
    return blend(rgb(0xF52F68), rgb(0xFFF6F0), smooth_step(0.5f, 0.88f, blush));
}

Colour aubergine_skin(float along, float) {
    return blend(rgb(0xB878E0), rgb(0x63289E), smooth_step(0.05f, 0.35f, along));
}

Colour okra_skin(float, float angle) {
    // The five light bands lie on the crests of the five ribs; where the cosine is negative the
    // skin keeps its darker green.
    return blend(rgb(0x4CB440), rgb(0xA4E060), smooth_step(0, 1, std::cos(to_radians(angle * 5))));
}

Colour chilli_skin(float along, float) {
    return blend(rgb(0xF8402C), rgb(0xE01C38), along);
}

float radius_at(const Vegetable& vegetable, float along) {
    const auto rounded = [&](float distance, float radius) {
        // This traces a quarter circle: the factor is 0 at the very end, 0.87 at half the rounding
        // radius and 1 from there inwards once the full radius is reached. The skin therefore
        // closes at both ends. The girth must stay above 0 there, because it is the divisor.
        const float left = 1 - clamp01(distance * vegetable.length / radius);
        return std::sqrt(1 - left * left);
    };
    return vegetable.girth.at(along) * (1 - vegetable.wrinkles * crease(along)) *
           rounded(along, vegetable.girth.at(0) * 0.8f) * rounded(1 - along, vegetable.girth.at(1));
}

/// It sags towards the board where it is thin.
Vec3 centre_at(const Vegetable& vegetable, float along) {
    const float girth = vegetable.girth.at(along), middle = vegetable.girth.at(0.5f);
    // Where the body is thick it rests on the board. Where the girth is 0.1 against 0.3 in the
    // middle, the centre is at 0.18 rather than 0.1, so the underside hangs 0.08 clear. The rib
    // height is added so that the crests do not sink in.
    const float height = std::max(girth, blend(girth, middle, 0.4f)) * (1 + vegetable.rib_height);
    return {along * vegetable.length, height, vegetable.bend * (along * along - 0.3f)};
}

MeshData whole(const Vegetable& vegetable) {
    // The rings crowd towards the ends, where it curves most.
    const auto along_at = [](float v) { return blend(v, smooth_step(0, 1, v), 0.85f); };
    MeshData mesh = solids::surface(skin_cells, [&](Vec2 uv) {
        // The wrap brings the last column back to angle 0, exactly onto the first, so the skin has
        // no open seam when it is cut.
        const float along = along_at(uv.y), angle = wrap(uv.x, 1) * 360;
        const float rib =
            vegetable.rib_height * std::cos(to_radians(angle * static_cast<float>(vegetable.ribs)));
        const Vec2 round = direction_at(angle) * radius_at(vegetable, along) * (1 + rib);
        return centre_at(vegetable, along) + Vec3{0, round.y, round.x};
    });
    // Painting needs the surface's own coordinates, so it must come before `unpictured` overwrites
    // them.
    mesh.paint(
        [&](const Vertex& vertex) { return vegetable.skin(along_at(vertex.uv.y), vertex.uv.x * 360); });
    return mesh;
}

MeshData unpictured(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) vertex.uv = white_spot;
    return mesh;
}

}  // namespace

float Vegetable::cut_at(int index) const {
    // The two ends count as 1.7 slices each. For the carrot that is 2.2 / (10 + 3.4) = 0.164, so
    // the first cut is at 0.279 and the last at 1.921, which leaves 0.279 for the tip.
    const float thickness = length / (static_cast<float>(slices - 2) + 2 * end_thickness);
    return index == 0 ? 0 : (end_thickness + static_cast<float>(index - 1)) * thickness;
}

const std::vector<Vegetable>& produce() {
    // The list is built once and lives on, so references to its entries stay valid; the scene's
    // templates hold such references.
    static const std::vector<Vegetable> kinds{
        {.tag = "carrot",
         .length = 2.2f,
         .slices = 12,
         .girth = {{0.1f, 0.34f}, {0.6f, 0.25f}, {1.1f, 0.08f}},
         .bend = 0.08f,
         .wrinkles = 0.05f,
         .skin = carrot_skin,
         .top = carrot_top,
         .roughness = 0.42f,
         .juice = rgb(0xFFA648),
         .pitch = 0.95f},
        {.tag = "cucumber",
         .length = 2.5f,
         .slices = 14,
         .girth = {{0, 0.27f}, {0.5f, 0.33f}, {1, 0.3f}},
         .bend = -0.14f,
         .ribs = 10,
         .rib_height = 0.015f,
         .skin = cucumber_skin,
         .top = [] { return stalk(0.2f, 0.05f); },
         .roughness = 0.24f,
         .juice = rgb(0xD6F5B0),
         .pitch = 1.1f},
        {.tag = "raddish",
         .length = 2.1f,
         .slices = 11,
         .girth = {{0, 0.33f}, {0.3f, 0.39f}, {0.75f, 0.28f}, {1.05f, 0.05f}},
         .wrinkles = 0.015f,
         .skin = radish_skin,
         .top = radish_top,
         .roughness = 0.32f,
         .juice = rgb(0xFFE8EE)},
        {.tag = "bringal",
         .length = 2.3f,
         .slices = 12,
         .girth = {{0, 0.22f}, {0.3f, 0.3f}, {0.8f, 0.45f}},
         .bend = 0.2f,
         .skin = aubergine_skin,
         .top = [] { return calyx(0.24f, 0.22f, 36); },
         .roughness = 0.13f,
         .juice = rgb(0xFFF3CC),
         .pitch = 0.78f},
        {.tag = "ladyFinger",
         .length = 2.2f,
         .slices = 12,
         .girth = {{0.1f, 0.24f}, {0.55f, 0.23f}, {1.08f, 0.03f}},
         .bend = -0.2f,
         .ribs = 5,
         .rib_height = 0.085f,
         .skin = okra_skin,
         .top = [] { return calyx(0.18f, 0.13f, 56); },
         .roughness = 0.45f,
         .juice = rgb(0xDDF2A8),
         .pitch = 1.22f},
        {.tag = "chilli",
         .length = 2.2f,
         .slices = 11,
         .girth = {{0.12f, 0.27f}, {0.6f, 0.21f}, {1.08f, 0.03f}},
         .bend = 0.42f,
         .ribs = 3,
         .rib_height = 0.03f,
         .skin = chilli_skin,
         .top = [] { return calyx(0.2f, 0.14f, 58); },
         .roughness = 0.12f,
         .juice = rgb(0xFFE08A),
         .pitch = 1.32f},
    };
    return kinds;
}

Sprite cut_face(int kind) {
    return load_sprite("vegetables/faces").cell(kind, 3, 2);
}

MaterialPtr vegetable_material(int kind) {
    return make_material(
        {.roughness = produce().at(kind).roughness, .softness = 0.7f, .texture = cut_face(kind).texture});
}

std::vector<MeshData> cut_into_slices(int kind) {
    const Vegetable& vegetable = produce().at(kind);
    const auto show_inside = [&, cell = cut_face(kind).uv](Vertex& vertex) {
        const float along = vertex.position.x / vegetable.length;
        // Measured from the body's centre in units of its radius, the rim is about 1 away and
        // lands 0.4 from the middle of the cell. Even the okra's ribs reach only 0.434, short of
        // the cell's border at 0.5. Cuts never fall on the very ends, where the radius is 0.
        const Vec3 out = (vertex.position - centre_at(vegetable, along)) / radius_at(vegetable, along);
        vertex.uv = cell.at(0.5f + Vec2{out.z, out.y} * face_radius);
    };
    std::vector<MeshData> slices;
    MeshData rest = unpictured(whole(vegetable));
    // Index 0 is the shoulder itself and needs no cut. Each cut takes the piece on the shoulder's
    // side and leaves the rest for the next, so 11 cuts give 12 slices in order.
    for (int i = 1; i < vegetable.slices; ++i) {
        MeshHalves halves = slice(rest, {axis::right, {vegetable.cut_at(i), 0, 0}}, show_inside).value();
        slices.push_back(std::move(halves.negative));
        rest = std::move(halves.positive);
    }
    slices.push_back(std::move(rest));
    // The top is added after the cutting, so no plane goes through it and it belongs wholly to
    // slice 0, the last to be chopped.
    slices.front().append(unpictured(vegetable.top().move(centre_at(vegetable, 0))));
    return slices;
}

}  // namespace games::vegetables
