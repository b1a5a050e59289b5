/*
 * Builds the two kinds of dice: a rounded cube with pips and an octahedral gem with numerals. In
 * both, one list of face values and normals drives what is drawn and is also returned in the
 * model, so the marks agree with the face that is read as uppermost. Meshes and materials are made
 * once per model and captured by its dress function, which adds them to a die and picks a colour
 * by its index.
 */
#include "games/ballgames/dice/models.hpp"

namespace games::dice {
namespace {

constexpr float cube_side = 1.6f, cube_rounding = 0.27f;
// A pip reaches 0.37 + 0.15 = 0.52 from the face's middle, just within the flat part, which ends
// at 0.8 - 0.27 = 0.53. Larger values would hang pips over the rounded edge.
constexpr float pip_radius = 0.15f, pip_spacing = 0.37f;
constexpr float gem_reach = 1.6f;  // from its centre to a tip

// Places are in steps of pip_spacing from the face's middle. Odd values get a centre pip and the
// rest come in opposite pairs, so 5 is the centre and both diagonals. Values are expected to be 1
// to 6.
std::vector<Vec2> pips_of(int value) {
    std::vector<Vec2> pips;
    const auto add_pair = [&](Vec2 place) { pips.insert(pips.end(), {place, -place}); };
    if (value % 2 == 1) pips.emplace_back(0, 0);
    if (value >= 2) add_pair({1, 1});
    if (value >= 4) add_pair({1, -1});
    if (value == 6) add_pair({1, 0});
    return pips;
}

/// A flat disc facing up, shaded as a shallow hollow drilled into the face: its normals lean in
/// towards the centre, most at the rim.
MeshData dimple(float radius) {
    constexpr int segments = 20;
    // Each pair is a ring's reach, as a share of the radius, and how far its normal leans inwards.
    // At the rim 1.4 tilts it by about 54 degrees.
    constexpr std::array<std::pair<float, float>, 3> rings{{{0.45f, 0.35f}, {0.85f, 0.9f}, {1.0f, 1.4f}}};
    MeshData disc;
    disc.add_vertex({.position = {}, .normal = axis::up});
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / segments;
        const Vec3 out{std::cos(angle), 0, std::sin(angle)};
        for (const auto [reach, lean] : rings)
            disc.add_vertex({.position = out * reach * radius, .normal = unit(axis::up - out * lean)});
    }
    const auto ring_count = static_cast<std::uint32_t>(rings.size());
    const auto at = [&](int i, std::uint32_t ring) {
        // Vertex 0 is the centre, and each segment's three ring vertices follow. The remainder
        // joins the last segment to the first: segment 20 gives the indices of segment 0.
        return 1 + static_cast<std::uint32_t>(i % segments) * ring_count + ring;
    };
    for (int i = 0; i < segments; ++i) {
        disc.add_triangle(0, at(i + 1, 0), at(i, 0));
        for (std::uint32_t ring = 0; ring + 1 < ring_count; ++ring)
            disc.add_quad(at(i, ring), at(i + 1, ring), at(i + 1, ring + 1), at(i, ring + 1));
    }
    return disc;
}

MeshData all_pips(const std::vector<DieModel::Face>& faces) {
    // Holds the discs a hair above the face, so that the two surfaces do not flicker through each
    // other.
    constexpr float lift = 0.004f;
    MeshData pips;
    for (const auto& [value, normal] : faces) {
        for (const Vec2 place : pips_of(value)) {
            const float radius = value == 1 ? pip_radius * 1.45f : pip_radius;
            // The pip is placed on the upper face first and then turned about the die's centre,
            // which carries it to its own face; turning before moving would leave it on top.
            pips.append(dimple(radius)
                            .move({place.x * pip_spacing, cube_side / 2 + lift, place.y * pip_spacing})
                            .turn(rotation_between(axis::up, normal)));
        }
    }
    return pips;
}

/// Each face is a flat table for its numeral, within a ring of small facets.
MeshData cut_gem(const std::vector<DieModel::Face>& faces) {
    constexpr float table_size = 0.74f, girdle = 0.9f;
    MeshData gem;
    for (const auto& [value, normal] : faces) {
        // No component of the normal may be zero, as its signs choose the octant whose three tips
        // bound this face.
        const Vec3 signs = glm::sign(normal) * gem_reach;
        std::array<Vec3, 3> tips{Vec3{signs.x, 0, 0}, Vec3{0, signs.y, 0}, Vec3{0, 0, signs.z}};
        // An odd number of negative signs mirrors the triangle, so two tips are swapped to keep
        // its front facing outwards.
        if (signs.x * signs.y * signs.z < 0) std::swap(tips[0], tips[1]);
        const auto add_facet = [&](Vec3 a, Vec3 b, Vec3 c, float paleness) {
            for (const Vec3 corner : {a, b, c})
                gem.indices.push_back(
                    gem.add_vertex({.position = corner, .colour = {paleness, paleness, paleness}}));
        };
        // Corners of the table, 0.74 of the way from the face's centre to each tip. For the
        // all-positive face the first is about (1.32, 0.14, 0.14), whose sum of 1.6 keeps it in
        // the octahedron's plane.
        const auto table = [&](std::size_t i) { return blend(signs / 3.0f, tips[i % 3], table_size); };
        add_facet(table(0), table(1), table(2), 0.92f);
        for (std::size_t i = 0; i < 3; ++i) {
            // These points lie on the edge shared with the neighbouring face, which computes the
            // same ones, so no gap opens. Their coordinates sum to 1.44 at the ends and 1.512 in
            // the middle, below the table's 1.6, so the ring slopes inwards from the table.
            const Vec3 from = tips[i] * girdle, to = tips[(i + 1) % 3] * girdle,
                       middle = (from + to) * 0.525f;
            add_facet(from, middle, table(i), 0.72f);
            add_facet(middle, table(i + 1), table(i), 1);
            add_facet(middle, to, table(i + 1), 0.84f);
        }
    }
    return gem.facet();
}

// Light that has bounced about inside the stone: it changes with the facet and the view.
constexpr std::string_view inner_fire = R"(
void paint(inout Surface s) {
    vec3 inside = refract(-s.view, s.normal, 0.6) * 5.0 + v_local * 1.6;
    vec3 cell = floor(vec3(inside.x + inside.y, inside.y - inside.z, inside.z + inside.x * 0.6));
    float fire = fract(dot(cell, vec3(0.37, 0.61, 0.83)));
    s.emission += to_linear(s.colour) * fire * 0.5 + fire * fire * fire * 0.07;
    s.colour *= 0.82;
})";

}  // namespace

DieModel six_sided_die() {
    // Opposite faces add up to 7.
    const std::vector<DieModel::Face> faces{{1, axis::up},     {6, -axis::up},     {2, axis::right},
                                            {5, -axis::right}, {3, axis::forward}, {4, -axis::forward}};
    const MeshPtr body = make_mesh(solids::rounded_box(Vec3{cube_side}, cube_rounding, 8)),
                  pips = make_mesh(all_pips(faces));
    const MaterialPtr resin = make_material({.roughness = 0.13f, .softness = 0.4f});
    const MaterialPtr enamel = make_material({.roughness = 0.3f, .casts_shadow = false});
    const auto dress = [=](Object& die, int index) {
        constexpr Colour colours[] = {rgb(0xFFFCF6), palette::coral, palette::sun, palette::sky,
                                      palette::violet};
        const Colour colour = colours[index % std::ssize(colours)];
        die.add<MeshRenderer>(body, resin, colour);
        // Pale resin, with green above 0.8, takes dark pips, as white ones would not show.
        die.add<MeshRenderer>(pips, enamel, colour.g > 0.8f ? palette::ink : palette::white);
    };
    // Neighbouring normals are 90 degrees apart, and the cosine of half that is 0.7071; 0.71 is
    // just above it, so two faces cannot both pass.
    return {faces, 0.71f, shape::Box{Vec3{cube_side}}, cube_side / 2, dress};
}

DieModel eight_sided_gem() {
    std::vector<DieModel::Face> faces;
    // The three bits of i choose the signs of x, y and z: 5 is binary 101, so value 6 faces (+, -,
    // +). Opposite faces add up to 9.
    for (int i = 0; i < 8; ++i) faces.push_back({i + 1, unit(Vec3{i & 1, i >> 1 & 1, i >> 2} - 0.5f)});
    const MeshPtr body = make_mesh(cut_gem(faces));
    const MaterialPtr stone =
        make_material({.roughness = 0.1f, .softness = 0.6f, .surface_code = inner_fire});
    const auto dress = [=](Object& die, int index) {
        constexpr Colour colours[] = {rgb(0xFF3D6E), rgb(0x22D890), rgb(0x38A6FF)};
        const Colour colour = colours[index % std::ssize(colours)];
        die.add<MeshRenderer>(body, stone, colour);
        for (const auto& [value, normal] : faces) {
            // The octahedron's faces lie 1.6 / sqrt(3), about 0.924, from its centre; the small
            // extra keeps the numeral clear of the stone.
            Object& numeral = die.add_child("Numeral", normal * (gem_reach / std::sqrt(3.0f) + 0.015f));
            numeral.set_local_rotation(look_rotation(-normal, axis::up * normal.y));
            // The dot marks the foot of the 6, which would look like a 9 when upside down.
            numeral.add<Text>(value == 6 ? "6." : std::to_string(value),
                              TextStyle{.size = 1.05f,
                                        .colour = rgb(0xFFF6D8),
                                        .outline = 0.055f,
                                        .outline_colour = colour.deeper(1.6f)});
        }
    };
    shape::Hull tips;
    for (const Vec3 direction : {axis::right, axis::up, axis::forward})
        tips.points.insert(tips.points.end(), {direction * gem_reach, -direction * gem_reach});
    // Neighbouring normals meet at about 70.5 degrees, and the cosine of half that is 0.8165, just
    // under 0.82.
    return {faces, 0.82f, tips, gem_reach / std::sqrt(3.0f), dress};
}

}  // namespace games::dice
