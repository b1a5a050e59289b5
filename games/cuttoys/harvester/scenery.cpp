/*
 * Makes the plants, the pond and the meadow as plain meshes whose shading is painted into the
 * vertices. Crowns, bushes and hedges are described by a distance function that solids::blob turns
 * into a surface, and the rest is put together from simple solids. Variation comes from noise over
 * positions and from hashes of an index, not from a random generator, so the same arguments give
 * the same shape again.
 */
#include "games/cuttoys/harvester/scenery.hpp"

#include "engine/geometry/field.hpp"

namespace games::harvester {
namespace {

/// Leaves are deeper in colour below, where the crown shades them, and warmer on top.
Colour leaf_shade(Colour leaves, float height_share) {
    // A share of 0 is the foot of the foliage and 1 its top; heights beyond either end take the
    // colour of that end.
    return blend(leaves.deeper(0.4f), leaves.lighter(0.12f), clamp01(height_share));
}

/// How far outside a bumpy clump of leaves, for `solids::blob`.
float leafy(float distance, Vec3 p, float bumps) {
    // The noise takes two coordinates, so z is mixed into both of them; otherwise the bumps would
    // run through the crown as straight ridges along z.
    return distance + bumps * noise(Vec2{p.x * 3.1f + p.z * 1.3f, p.y * 3.4f - p.z * 2.2f});
}

}  // namespace

MeshData round_tree(Colour leaves) {
    MeshData tree = solids::lathe({{0.17f, 0}, {0.12f, 0.75f}, {0.07f, 1.1f}}, 8).paint(rgb(0xB0703E));
    // The bounds must hold the whole crown, bumps included, or it would be cut off flat. The top
    // ball reaches 1.35 + 0.62 = 1.97, under the limit of 2.05.
    MeshData crown = solids::blob({{-0.95f, 0.55f, -0.85f}, {0.95f, 2.05f, 0.85f}}, 0.21f, [](Vec3 p) {
        float d = field::sphere(p, {0, 1.35f, 0}, 0.62f);
        d = field::merge(d, field::sphere(p, {0.38f, 1.05f, 0.18f}, 0.44f), 0.3f);
        d = field::merge(d, field::sphere(p, {-0.36f, 1.1f, -0.12f}, 0.46f), 0.3f);
        d = field::merge(d, field::sphere(p, {0.05f, 1.05f, -0.4f}, 0.4f), 0.3f);
        return leafy(d, p, 0.035f);
    });
    // The shade runs from y = 0.7 to 1.9, so a leaf at 1.3 lies halfway.
    crown.paint([leaves](const Vertex& v) { return leaf_shade(leaves, (v.position.y - 0.7f) / 1.2f); });
    return tree.append(crown);
}

MeshData fir(Colour needles) {
    MeshData tree = solids::lathe({{0.16f, 0}, {0.12f, 0.6f}}, 8).paint(rgb(0xA8683C));
    for (int i = 0; i < 3; ++i) {
        const auto tier = static_cast<float>(i);
        // Three tiers, scaled to 1, 0.78 and 0.56, start 0.5 apart and overlap. Each is painted
        // while still 1 high, so each goes through the full range from dark to light.
        tree.append(
            solids::lathe({{0, 0.04f}, {0.7f, 0}, {0.78f, 0.06f}, {0.42f, 0.55f}, {0.08f, 0.98f}, {0, 1}}, 16)
                .paint([needles](const Vertex& v) { return leaf_shade(needles, v.position.y); })
                .scale(1 - 0.22f * tier)
                .move({0, 0.4f + 0.5f * tier, 0}));
    }
    return tree;
}

MeshData bush(Colour leaves, Colour flowers) {
    MeshData shrub = solids::blob({{-0.75f, 0.02f, -0.6f}, {0.75f, 0.85f, 0.6f}}, 0.17f, [](Vec3 p) {
        float d = field::ellipsoid(p, {0, 0.3f, 0}, {0.5f, 0.42f, 0.45f});
        d = field::merge(d, field::sphere(p, {0.38f, 0.22f, 0.1f}, 0.3f), 0.25f);
        d = field::merge(d, field::sphere(p, {-0.36f, 0.2f, -0.08f}, 0.28f), 0.25f);
        return leafy(d, p, 0.03f);
    });
    shrub.paint([leaves](const Vertex& v) { return leaf_shade(leaves, v.position.y / 0.7f); });
    for (int i = 0; i < 7; ++i) {
        const auto turn = static_cast<float>(i);
        shrub.append(solids::sphere(0.09f, 6)
                         .move({0, 0.46f, 0})
                         .turn(Vec3{25 + 8 * turn, 137 * turn, 0})
                         .move({0, -0.12f, 0})
                         .paint(flowers));
    }
    return shrub;
}

// Clips the hedge along x round the origin, then turns and moves it into place. Its thickness is
// 0.9 of its height.
MeshData hedge(Vec2 from, Vec2 to, float height, Colour leaves) {
    const float length = glm::distance(from, to), half = height * 0.45f;
    MeshData clipped = solids::blob(
        {{-length / 2 - half, 0.02f, -half - 0.1f}, {length / 2 + half, height + 0.1f, half + 0.1f}}, 0.25f,
        [=](Vec3 p) {
            const float d = field::box(p, {0, height / 2, 0}, {length, height, half * 2}, half * 0.8f);
            return leafy(d, p, 0.045f);
        });
    clipped.paint([=](const Vertex& v) { return leaf_shade(leaves, v.position.y / height); });
    // The ends must differ, as a length of zero would be divided by here.
    const Vec2 middle = (from + to) / 2.0f, along = (to - from) / length;
    // A positive turn about y takes +x towards -z, hence the minus sign. A hedge from (0, 0) to
    // (0, 4) has an angle of 90 and is turned by -90, which lays it along +z.
    return clipped.turn(Vec3{0, -to_degrees(std::atan2(along.y, along.x)), 0}).move({middle.x, 0, middle.y});
}

MeshData crop_rows(Rect area, float row_gap, Colour crop) {
    MeshData rows;
    // Rounded down, so a part of a gap stays bare on the +x side: 2 across with a gap of 0.3 gives
    // six rows and leaves 0.2. An area narrower than one gap gets none.
    const int count = static_cast<int>(area.size().x / row_gap);
    for (int i = 0; i < count; ++i) {
        // The half puts each row in the middle of its own strip.
        const float x = area.min.x + row_gap * (static_cast<float>(i) + 0.5f);
        const Colour row = crop.deeper(0.12f * hash01(i, 3));
        rows.append(solids::rounded_box({row_gap * 0.55f, 0.18f, area.size().y}, 0.08f, 1)
                        .paint([row](const Vertex& v) {
                            // The row is still centred on the origin here, with y from -0.09 to
                            // 0.09, which this maps to 0 to 1. Painting after the move would shift
                            // the shading.
                            return blend(row.deeper(0.35f), row, v.position.y / 0.18f + 0.5f);
                        })
                        .move({x, 0.06f, area.centre().y}));
    }
    return rows;
}

MeshData pond_water(Vec2 size) {
    MeshData water =
        solids::flat(circle_outline(1, 40)).turn(Vec3{90, 0, 0}).scale({size.x / 2, 1, size.y / 2});
    return water.move({0, 0.02f, 0}).paint([size](const Vertex& v) {
        // Goes from 0 on the rim to 1 in the middle, whatever the pond's proportions, since each
        // axis is measured against its own size.
        const float middle =
            clamp01(1 - glm::length(Vec2{v.position.x / size.x, v.position.z / size.y} * 2.0f));
        return blend(rgb(0x6FD0F0), rgb(0x3A9EE0), middle);
    });
}

MeshData pond_edge(Vec2 size) {
    MeshData edge;
    constexpr int pebbles = 16;
    for (int i = 0; i < pebbles; ++i) {
        // Even steps of 22.5 degrees, each with a small fixed nudge so that the ring does not look
        // regular.
        const float angle = 360.0f * static_cast<float>(i) / pebbles + 7 * hash01(i, 1);
        const Vec2 at = direction_at(angle) * (size / 2.0f + 0.08f);
        const float radius = 0.16f + 0.08f * hash01(i, 2);
        edge.append(solids::sphere(radius, 6)
                        .scale({1.3f, 0.55f, 1})
                        .turn(Vec3{0, angle, 0})
                        .move({at.x, 0.03f, at.y})
                        .paint(blend(rgb(0xD8D4E8), rgb(0xF2EEF8), hash01(i, 4))));
    }
    // The first two numbers place a pad as shares of the pond's half size, and the third is its
    // radius as it stands. In a pond of 4 by 2, the first pad lies at x = -1, z = 0.2, and is
    // still 0.32 in radius.
    for (const Vec3 pad : {Vec3{-0.5f, 0.2f, 0.32f}, Vec3{0.45f, -0.25f, 0.26f}, Vec3{0.1f, 0.45f, 0.2f}}) {
        MeshData leaf = solids::cylinder(pad.z, 0.03f, 0, 16).paint(rgb(0x5CCB5A));
        edge.append(leaf.move({pad.x * size.x / 2, 0.04f, pad.y * size.y / 2}));
    }
    // The flower has the same place as the first pad, and has to move along with it.
    edge.append(
        solids::sphere(0.08f, 8).move({-0.5f * size.x / 2, 0.09f, 0.2f * size.y / 2}).paint(rgb(0xFF9FC4)));
    return edge;
}

MeshData meadow(Rect area, Colour grass, const std::vector<Patch>& patches) {
    // Colour is held only at the vertices, so nothing finer than a cell can show. The soft edge
    // spans 1.2 in all, more than one cell, which keeps the borders of patches from looking
    // jagged.
    constexpr float cell = 0.8f, soft_edge = 0.6f;
    MeshData ground = solids::ground(area.size(), IVec2(area.size() / cell));
    ground.move({area.centre().x, 0, area.centre().y});
    for (Vertex& vertex : ground.vertices) {
        const Vec2 at{vertex.position.x, vertex.position.z};
        // Taken from the world position, so the texture repeats every 3 units however large the
        // meadow is.
        vertex.uv = at / 3.0f;
        const float drift = fractal_noise(at / 7.0f, 3) + 0.35f * noise(at / 2.2f);
        Colour colour = blend(grass.deeper(0.14f), grass.lighter(0.14f), 0.5f + 0.6f * drift);
        colour = blend(colour, rgb(0xC8E070), 0.25f * clamp01(fractal_noise(at / 4.0f + 9.0f, 2)));
        // Patches are blended in turn, so where two overlap the later one lies on top.
        for (const Patch& patch : patches) {
            // The distance in from the nearest side, negative outside. On the border itself the
            // share is a half; it reaches 1 at 0.6 inside and 0 at 0.6 outside. A patch narrower
            // than 1.2 therefore never shows its full colour.
            const Vec2 inside = glm::min(at - patch.area.min, patch.area.max - at);
            const float share = smooth_step(-soft_edge, soft_edge, std::min(inside.x, inside.y));
            colour = blend(colour, patch.colour.deeper(0.08f * (1 + drift)), share);
        }
        vertex.colour = colour;
    }
    return ground;
}

}  // namespace games::harvester
