/*
 * Makes the outlines and meshes of the toffee cookies. A shape's outline is the source of the
 * rest: rays from the centre find how far it reaches, the ring between it and the rim is divided
 * into pieces, and the base gets a pressed line round it. The meshes share one extrusion and one
 * colouring, so they match in depth and look.
 */
#include "games/cuttoys/cookieneedle/cookies.hpp"

namespace games::cookieneedle {
namespace {

constexpr float thickness = 0.32f;
constexpr float rim_width = 0.18f;
/// The cracks between pieces, in degrees.
constexpr float seam = 0.7f;

// Samples the radius at even angles, 3 degrees apart by default. The function receives radians,
// and the first point is not repeated at the end.
Outline polar(const std::function<float(float)>& radius_at, int points = 120) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(direction_at(degrees) * radius_at(to_radians(degrees)));
    }
    return outline;
}

Outline heart_outline() {
    const Outline drawn = svg_outline(
        "M0 34C-14 22-44 4-44-16C-44-32-30-42-17-42C-8-42-2-36 0-30C2-36 8-42 17-42C30-42 44-32 44-16C44 4 "
        "14 22 0 34Z");
    // The drawing is 88 units wide, so the scale of 0.04 makes the heart 3.52 wide.
    return transformed(drawn, Vec2{0.04f}, {0, 0.15f});
}

Colour toffee_at(const Vertex& vertex, Colour light, Colour deep) {
    // Deeper at the bevels and on the sides, where the sugar caught the heat.
    const float facing = clamp01(-vertex.normal.z);
    const float bubbles = 0.5f + 0.5f * noise(Vec2(vertex.position) * 4.5f);
    // A flat front is at least 80% light, with the bubbles adding the rest; a side that faces away
    // from the front gets the deep colour alone.
    return blend(deep, light, facing * (0.8f + 0.2f * bubbles));
}

MeshData toffee(const Outline& outline, float depth, float bevel, Colour light, Colour deep,
                std::vector<Outline> holes = {}) {
    // Moving by half the depth gives toffees of different depths a common front plane at z = 0.
    return solids::extrude(outline,
                           {.depth = depth, .bevel = bevel, .bevel_steps = 2, .holes = std::move(holes)})
        .move({0, 0, depth / 2})
        .paint([=](const Vertex& v) { return toffee_at(v, light, deep); });
}

}  // namespace

const std::vector<Outline>& shape_outlines() {
    // Built on first use and kept, so references to it stay valid. The order is the cookies'
    // numbering. The cosine shapes have six lobes, with radii from 1.25 to 1.75, and four lobes,
    // from 0.95 to 1.75.
    static const std::vector<Outline> outlines{
        circle_outline(1.55f, 64),
        round_corners(polygon_outline(3, 2.0f), 0.18f),
        round_corners(star_outline(5, 2.0f, 0.92f), 0.1f),
        heart_outline(),
        polar([](float a) { return 1.25f + 0.5f * std::pow(std::abs(std::cos(3 * a)), 0.7f); }),
        round_corners(polygon_outline(4, 1.95f), 0.14f),
        round_corners(polygon_outline(6, 1.75f), 0.12f),
        polar([](float a) { return 0.95f + 0.8f * std::pow(std::abs(std::cos(2 * a)), 0.6f); }),
        round_corners(star_outline(9, 1.9f, 1.35f), 0.06f),
    };
    return outlines;
}

// Intersects a ray from the origin with each edge and keeps the farthest hit, so dents in a star
// cannot shorten the result. It returns 0 if nothing is hit. For the direction (1, 0) and an edge
// from (1, -1) to (1, 1), across is 2, t is 1 and s is 0.5.
float reach_of(const Outline& outline, float degrees) {
    const Vec2 way = direction_at(degrees);
    float reach = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 edge = b - a;
        const float across = way.x * edge.y - way.y * edge.x;
        // An edge parallel to the ray would divide by nearly zero; its neighbours supply the hit
        // at the corner.
        if (std::abs(across) < 1e-7f) continue;
        const float t = (a.x * edge.y - a.y * edge.x) / across;
        const float s = (a.x * way.y - a.y * way.x) / across;
        // Both ends of an edge count, so a ray through a corner cannot slip between two edges.
        if (t > 0 && s >= 0 && s <= 1) reach = std::max(reach, t);
    }
    return reach;
}

std::vector<Outline> piece_outlines(const Outline& shape) {
    constexpr int arc_points = 6, inner_points = 10;
    // The same radius as the hole in the base's rim, so the pieces fill it exactly.
    const float outer = cookie_radius - rim_width;
    std::vector<Outline> pieces;
    for (int k = 0; k < piece_count; ++k) {
        // Each side gives up half a seam, which leaves 0.7 degrees between neighbours.
        const float from = 360.0f * static_cast<float>(k) / piece_count + seam / 2;
        const float to = 360.0f * static_cast<float>(k + 1) / piece_count - seam / 2;
        Outline piece;
        for (int i = 0; i <= arc_points; ++i)
            piece.push_back(direction_at(blend(from, to, static_cast<float>(i) / arc_points)) * outer);
        // Runs backwards, so that the 7 outer and 11 inner points form one ring that does not
        // cross itself. The inner edge must stay inside `outer`, which limits how far a shape may
        // reach.
        for (int i = inner_points; i >= 0; --i) {
            const float degrees = blend(from, to, static_cast<float>(i) / inner_points);
            piece.push_back(direction_at(degrees) * (reach_of(shape, degrees) + groove_width));
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

MeshData piece_mesh(const Outline& outline) {
    return toffee(outline, thickness, 0.05f, rgb(0xF7BE62), rgb(0xC97A2E));
}

MeshData shape_mesh(const Outline& outline) {
    return toffee(outline, thickness, 0.06f, rgb(0xFFD987), rgb(0xD99040));
}

MeshData base_mesh(const Outline& shape) {
    // The rim, in one ring, and the pressed line round the shape.
    MeshData base;
    base.append(toffee(circle_outline(cookie_radius, 96), thickness * 1.05f, 0.07f, rgb(0xF0AE52),
                       rgb(0xC47228), {circle_outline(cookie_radius - rim_width, 96)}));
    // Reaches 0.02 further than the groove, under the pieces' inner edges, so no gap shows there.
    // It spans z from 0.18 to 0.32, which sets it back from the front and level with the back of
    // the pieces.
    base.append(toffee(offset(shape, groove_width + 0.02f), 0.14f, 0.03f, rgb(0xC27A34), rgb(0x9A561F))
                    .move({0, 0, thickness - 0.14f}));
    return base;
}

}  // namespace games::cookieneedle
