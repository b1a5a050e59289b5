/*
 * Builds the farm's buildings, fences and garden pieces, each as a single painted mesh that the
 * caller can place. The barn and shed start from one shared house and add their own details to its
 * front, which faces -z. Both fences run one routine along four sides in turn, gathering uprights
 * and rails separately and painting them together at the end. Details on a wall are stacked in
 * thin layers, each standing a little further out than the last, so that none is hidden or
 * flickers against another.
 */
#include "games/cuttoys/harvester/buildings.hpp"

namespace games::harvester {
namespace {

/// Walls and a pitched roof whose ridge runs across, so that the roof and the front face the camera.
struct HouseDef {
    Vec3 size;
    float roof_rise;
    Colour walls, roof, trim;
};

MeshData house(const HouseDef& def) {
    const Vec3 half = def.size / 2.0f;
    MeshData building = solids::rounded_box(def.size, 0.08f, 2).move({0, half.y, 0}).paint(def.walls);
    // The gable ends, as triangles across x.
    const Outline gable{{-half.z, 0}, {half.z, 0}, {0, def.roof_rise}};
    // The gable is drawn across z and height, and extruded to this depth. The turn about y then
    // lays that depth along x, between the two side walls.
    const float depth = def.size.x - 0.04f;
    building.append(solids::extrude(gable, {.depth = depth, .bevel = 0.04f, .bevel_steps = 1})
                        .turn(Vec3{0, 90, 0})
                        .move({0, def.size.y, 0})
                        .paint(def.walls));
    // The length of the sloping side plus 0.22 for the eaves. For the barn, half.z is 1.2 and the
    // rise 1, so the slope is 1.56 + 0.22 = 1.78 at a pitch of about 40 degrees.
    const float slope = std::hypot(half.z, def.roof_rise) + 0.22f;
    const float pitch = to_degrees(std::atan2(def.roof_rise, half.z));
    for (const float side : {-1.0f, 1.0f})
        building.append(solids::rounded_box({def.size.x + 0.3f, 0.16f, slope}, 0.07f, 2)
                            .turn(Vec3{side * pitch, 0, 0})
                            .move({0, def.size.y + def.roof_rise / 2 + 0.1f, side * (half.z / 2 + 0.05f)})
                            .paint([&def](const Vertex& v) {
                                // Shades the roof from dark eaves to a light ridge. The paint
                                // comes after the move, so the height here is measured in the
                                // finished house and not in the slab.
                                return blend(def.roof.deeper(0.25f), def.roof.lighter(0.08f),
                                             (v.position.y - def.size.y) / def.roof_rise);
                            }));
    building.append(solids::rounded_box({def.size.x + 0.34f, 0.14f, 0.18f}, 0.06f, 2)
                        .move({0, def.size.y + def.roof_rise + 0.12f, 0})
                        .paint(def.roof.deeper(0.2f)));
    // White corner boards.
    for (const float x : {-half.x, half.x})
        building.append(solids::rounded_box({0.14f, def.size.y, 0.14f}, 0.05f, 2)
                            .move({x, half.y, -half.z})
                            .paint(def.trim));
    return building;
}

}  // namespace

MeshData fence(Vec2 size, float post_gap, Colour wood, std::optional<float> gate_at) {
    MeshData posts, rails;
    const auto side = [&](Vec2 from, Vec2 to) {
        const float length = glm::distance(from, to);
        // Rounds to whole gaps and then spaces the posts evenly, so the last lands on the corner:
        // a side of 5 with a gap of 1.2 gets 4 gaps of 1.25. At least one gap is kept, as the
        // count is divided by below.
        const int count = std::max(1, static_cast<int>(std::round(length / post_gap)));
        for (int i = 0; i <= count; ++i) {
            const Vec2 p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count));
            // Leaves out posts less than 0.9 from the gate, on the near side only: the side must
            // run along x and lie at negative y, which is z in the scene.
            if (gate_at && std::abs(p.x - *gate_at) < 0.9f && std::abs(p.y - from.y) < 0.01f &&
                from.y == to.y && from.y < 0)
                continue;
            posts.append(solids::rounded_box({0.14f, 0.7f, 0.14f}, 0.04f, 1).move({p.x, 0.35f, p.y}));
        }
        // Both measures of the size must be above zero, since a side without length has no
        // direction to normalise.
        const Vec2 middle = (from + to) / 2.0f, along = glm::normalize(to - from);
        // The rails are made along z, so the angle is taken from the z axis: a side along z needs
        // no turn and one along x needs 90 degrees.
        const float heading = to_degrees(std::atan2(along.x, along.y));
        for (const float height : {0.3f, 0.55f})
            rails.append(solids::rounded_box({0.06f, 0.08f, length}, 0.02f, 1)
                             .turn(Vec3{0, heading, 0})
                             .move({middle.x, height, middle.y}));
    };
    const Vec2 h = size / 2.0f;
    side({-h.x, -h.y}, {h.x, -h.y});
    side({h.x, -h.y}, {h.x, h.y});
    side({h.x, h.y}, {-h.x, h.y});
    side({-h.x, h.y}, {-h.x, -h.y});
    return posts.append(rails).paint(wood);
}

MeshData barn() {
    MeshData building = house({.size = {3.0f, 2.0f, 2.4f},
                               .roof_rise = 1.0f,
                               .walls = rgb(0xF0505E),
                               .roof = rgb(0x8A4A6E),
                               .trim = palette::white});
    // The big door, with its cross brace, and the loft window over it.
    building.append(
        solids::rounded_box({1.3f, 1.5f, 0.1f}, 0.04f, 2).move({0, 0.75f, -1.22f}).paint(palette::white));
    building.append(
        solids::rounded_box({1.1f, 1.32f, 0.12f}, 0.04f, 2).move({0, 0.7f, -1.24f}).paint(rgb(0xD93A5A)));
    // Two boards leaning opposite ways make the cross. At 40 degrees a length of 1.66 covers about
    // 1.27 in height and 1.07 in width, which just fits the red panel of 1.32 by 1.1.
    for (const float lean : {-1.0f, 1.0f})
        building.append(solids::rounded_box({0.1f, 1.66f, 0.06f}, 0.03f, 2)
                            .turn(Vec3{0, 0, lean * 40})
                            .move({0, 0.7f, -1.31f})
                            .paint(palette::white));
    MeshData silo = solids::cylinder(0.7f, 3.2f, 0.05f, 20).move({0, 1.6f, 0}).paint(rgb(0xE4E8F6));
    for (int i = 1; i < 4; ++i)
        silo.append(solids::torus(0.71f, 0.04f, 20, 4)
                        .move({0, 0.8f * static_cast<float>(i), 0})
                        .paint(rgb(0xC8CCE8)));
    silo.append(solids::sphere(0.72f, 20).scale({1, 0.6f, 1}).move({0, 3.2f, 0}).paint(palette::sky));
    // The silo stands beside the right wall: its side is at 2.3 - 0.7 = 1.6 and the wall at 1.5.
    // The origin stays under the middle of the house, so the barn reaches further to the right
    // than to the left.
    return building.append(silo.move({2.3f, 0, 0.4f}));
}

MeshData shed() {
    MeshData hut = house({.size = {2.2f, 1.5f, 1.7f},
                          .roof_rise = 0.75f,
                          .walls = palette::sky,
                          .roof = palette::coral,
                          .trim = palette::white});
    hut.append(solids::rounded_box({0.7f, 1.15f, 0.08f}, 0.03f, 2)
                   .move({-0.4f, 0.58f, -0.86f})
                   .paint(palette::white));
    hut.append(solids::sphere(0.05f, 8).move({-0.18f, 0.6f, -0.92f}).paint(palette::sun));
    hut.append(solids::rounded_box({0.52f, 0.46f, 0.08f}, 0.03f, 2)
                   .move({0.5f, 0.9f, -0.86f})
                   .paint(palette::white));
    // The pane's front is at -0.92 and its frame's at -0.9, so the pane shows through without a
    // hole being cut.
    hut.append(
        solids::rounded_box({0.4f, 0.34f, 0.1f}, 0.03f, 2).move({0.5f, 0.9f, -0.87f}).paint(rgb(0xFFF1B0)));
    return hut;
}

MeshData hay_bale() {
    // Laid on its side along x, and lifted by its radius to rest on the ground.
    MeshData bale = solids::cylinder(0.5f, 0.8f, 0.12f, 20).turn(Vec3{0, 0, 90}).move({0, 0.5f, 0});
    // The ends are at x = 0.4 and -0.4, so the test at 0.38 picks out the end faces and gives them
    // the darker straw.
    return bale.paint(
        [](const Vertex& v) { return std::abs(v.position.x) > 0.38f ? rgb(0xF2C86A) : rgb(0xFFDC7E); });
}

MeshData picket_fence(Vec2 size) {
    MeshData pickets, rails;
    const Vec2 h = size / 2.0f;
    const auto side = [&](Vec2 from, Vec2 to) {
        const float length = glm::distance(from, to);
        // A side needs to be at least 0.16 long for this to round up to 1, as the count is divided
        // by below. A side of 3.2 gets 10 gaps and so 11 pickets.
        const int count = static_cast<int>(std::round(length / 0.32f));
        const Vec2 along = glm::normalize(to - from);
        const float heading = to_degrees(std::atan2(along.x, along.y));
        for (int i = 0; i <= count; ++i) {
            const Vec2 p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count));
            MeshData picket = solids::extrude(svg_outline("M-0.09 0H0.09V-0.8L0 -0.94L-0.09 -0.8Z"),
                                              {.depth = 0.07f, .bevel = 0.02f, .bevel_steps = 1});
            // A picket is drawn with its width along x, while a heading of 0 means a side along z.
            // The extra 90 degrees turn its flat face outwards.
            pickets.append(picket.turn(Vec3{0, heading + 90, 0}).move({p.x, 0, p.y}));
        }
        const Vec2 middle = (from + to) / 2.0f;
        for (const float height : {0.25f, 0.62f})
            rails.append(solids::rounded_box({0.06f, 0.09f, length}, 0.02f, 1)
                             .turn(Vec3{0, heading, 0})
                             .move({middle.x, height, middle.y}));
    };
    side({-h.x, -h.y}, {h.x, -h.y});
    side({h.x, -h.y}, {h.x, h.y});
    side({h.x, h.y}, {-h.x, h.y});
    side({-h.x, h.y}, {-h.x, -h.y});
    return pickets.append(rails).paint(rgb(0xFFFDF8));
}

MeshData flower_bed(float radius) {
    MeshData bed = solids::cylinder(radius, 0.16f, 0.06f, 28).move({0, 0.08f, 0}).paint(rgb(0xB07A52));
    bed.append(solids::torus(radius, 0.08f, 28, 8).move({0, 0.12f, 0}).paint(rgb(0xE8E4EE)));
    for (int i = 0; i < 7; ++i) {
        // The steps of 137.5 degrees and the square root spread the seven flowers evenly. The
        // added 0.5 keeps the first off the exact centre, and the last stays within 0.7 of the
        // radius, clear of the stone ring.
        const float angle = 137.5f * static_cast<float>(i), r = radius * 0.72f * std::sqrt((i + 0.5f) / 7.0f);
        const Vec2 at = direction_at(angle) * r;
        // There are seven flowers and six colours, so the last repeats the first.
        const Colour petal = palette::rainbow[i % 6];
        bed.append(solids::sphere(0.2f, 10).scale({1, 0.55f, 1}).move({at.x, 0.42f, at.y}).paint(petal));
        bed.append(solids::sphere(0.07f, 8).move({at.x, 0.5f, at.y}).paint(palette::sun));
        // The stem runs from 0.14, just under the soil's top at 0.16, to 0.34, just inside the
        // flower, so neither end shows a gap. These heights don't change with the radius.
        bed.append(
            solids::lathe({{0.015f, 0}, {0.01f, 0.2f}}, 4).move({at.x, 0.14f, at.y}).paint(rgb(0x4FB050)));
        bed.append(solids::sphere(0.16f, 8)
                       .scale({1, 0.4f, 1})
                       .move({at.x + 0.1f, 0.22f, at.y})
                       .paint(rgb(0x4FC86A)));
    }
    return bed;
}

}  // namespace games::harvester
