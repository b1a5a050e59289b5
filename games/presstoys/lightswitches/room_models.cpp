/*
 * Builds the room's meshes: the rocker switch, two lamps, books, a sleeping cat, a window frame
 * and a bulb. Hard things are lathed, extruded or swept from outlines, and the cat is a blended
 * distance field. The functions share no state and return a new mesh. Within them, a call to paint
 * or occlude_base covers what has been built up to that point, so the order of painting and
 * appending decides what gets which colour.
 */
#include "games/presstoys/lightswitches/room_models.hpp"

#include "engine/geometry/field.hpp"
#include "games/presstoys/lightswitches/sounds.hpp"

namespace games::lightswitches::room {

SwitchModel rocker_switch() {
    // The rocker is 1.7 wide and 2.4 high, which leaves 0.075 free on all sides of this opening.
    const Outline opening = rounded_outline({1.85f, 2.55f}, 0.42f);
    MeshData plate = solids::extrude(rounded_outline({3.3f, 4}, 0.75f), {.depth = 0.7f, .bevel = 0.26f});
    MeshData trim = solids::sweep(opening, {{-0.2f, -0.36f}, {0, -0.44f}, {0.06f, -0.44f}, {0.13f, -0.33f}});
    trim.append(solids::sphere(0.13f, 12).scale({1, 1, 0.5f}).move({0, -1.64f, -0.35f}));
    // The upper stud carries the pilot light. Its front is at z = -0.415, and the pilot position
    // of -0.46 lies just before it.
    trim.append(solids::sphere(0.13f, 12).scale({1, 1, 0.5f}).move({0, 1.64f, -0.35f}));

    // Seen from the side, the rocker is a shallow V.
    const Outline side =
        round_corners({{0.2f, -1.2f}, {0.2f, 1.2f}, {-1.05f, 1.02f}, {-0.68f, 0}, {-1.05f, -1.02f}}, 0.3f);
    // The outline has depth along x, and the turn takes -x to -z, so the V opens towards the
    // viewer. Rocked by 15 degrees for on, the upper corner sinks from -1.05 to about -0.75 and
    // the lower one comes out to about -1.28.
    MeshData rocker = solids::extrude(side, {.depth = 1.7f, .bevel = 0.16f}).turn(Vec3{0, -90, 0});
    // Shades the rocker by depth: full brightness up to z = -0.85, falling to 0.75 at -0.4, where
    // it is sunk in the plate.
    rocker.occlude([](const Vertex& vertex) {
        return blend(1.0f, 0.75f, smooth_step(-0.85f, -0.4f, vertex.position.z));
    });
    // The marks lie on the faces of the V. Those slope by 0.37 over 1.02, about 20 degrees, which
    // gives the turns of -20 and 110, and at 0.55 from the middle the surface is at z = -0.88. A
    // change to the outline needs new values here.
    MeshData marks = solids::capsule(0.055f, 0.5f, 8).turn(Vec3{-20, 0, 0}).move({0, 0.55f, -0.88f});
    marks.append(solids::torus(0.2f, 0.05f, 24, 8).turn(Vec3{110, 0, 0}).move({0, -0.55f, -0.88f}));
    return {{plate, trim}, {rocker, marks}, 15, {0, 1.64f, -0.46f}, 2.25f, rocker_sound()};
}

MeshData lamp_base() {
    const std::vector<Vec2> vase{{0, 0},     {0.6f, 0.03f}, {1.02f, 0.55f},
                                 {1, 1.15f}, {0.5f, 1.7f},  {0.3f, 2.05f}};
    // Painted and shaded before the brass parts join, so that neither step touches them.
    return solids::lathe(smooth_path(vase, 5))
        .paint(rgb(0x3CC9C0))
        .occlude_base(0.5f)
        .append(solids::cylinder(0.34f, 0.2f, 0.08f, 16).move({0, 2.05f, 0}).paint(rgb(0xFFCE7A)))
        .append(solids::cylinder(0.12f, 0.8f, 0, 10).move({0, 2.4f, 0}).paint(rgb(0xFFCE7A)));
}

MeshData lamp_shade() {
    constexpr int pleats = 22;
    constexpr float height = 2.1f;
    const auto radius_at = [](float up) { return blend(1.75f, 0.95f, up); };
    // Four steps to a pleat are just enough to catch its crest, its trough and the points between.
    // With fewer the ripple would be lost.
    MeshData shade = solids::surface({pleats * 4, 4}, [&](Vec2 at) {
        const Vec2 around =
            direction_at(at.x * 360) * radius_at(at.y) * (1 + 0.035f * std::cos(at.x * pleats * tau));
        return Vec3{around.x, at.y * height, around.y};
    });
    shade.paint([](const Vertex& vertex) {
        // The same cosine as in the ripple, so that the colour follows the folds.
        const float fold = 0.5f + 0.5f * std::cos(vertex.uv.x * pleats * tau);
        return blend(rgb(0xFFC98A), rgb(0xFFF0CE), fold * 0.55f + 0.45f * (1 - vertex.uv.y));
    });
    for (const float up : {0.0f, 1.0f})
        shade.append(solids::torus(radius_at(up) + 0.02f, 0.085f, 36, 8)
                         .move({0, up * height, 0})
                         .paint(rgb(0xFF8F7A)));
    return shade;
}

MeshData lava_lamp_metal() {
    // Two separate pieces, a foot that ends at 1.25 and a cap that starts at 3.45. The glass runs
    // from 1.22 to 3.5 and so overlaps both, which hides its open ends.
    return solids::lathe({{0, 0},
                          {0.74f, 0},
                          {0.76f, 0.08f},
                          {0.42f, 0.62f},
                          {0.42f, 0.72f},
                          {0.74f, 1.25f},
                          {0, 1.25f}})
        .append(solids::lathe({{0.42f, 3.45f}, {0.28f, 4}, {0.2f, 4.08f}, {0, 4.1f}}));
}

MeshData lava_lamp_glass() {
    return solids::lathe(smooth_path<Vec2>({{0.7f, 1.22f}, {0.76f, 1.6f}, {0.6f, 2.6f}, {0.4f, 3.5f}}, 4));
}

MeshData books() {
    constexpr float thickness = 0.42f;
    MeshData pile;
    for (int i = 0; const Colour cover : {palette::violet, palette::coral, palette::sky}) {
        const float width = 2.7f - 0.16f * static_cast<float>(i);
        MeshData book =
            solids::rounded_box({width, thickness, 1.8f}, 0.11f, 3).paint(cover).occlude_base(0.15f);
        // The bands are 0.02 larger than the book in height and depth, so they stand out by 0.01
        // and don't flicker against the cover.
        for (const float x : {-0.9f, -0.72f, 0.9f})
            book.append(solids::rounded_box({0.08f, thickness + 0.02f, 1.82f}, 0.03f, 1)
                            .move({x, 0, 0})
                            .paint(rgb(0xFFE9B0)));
        // Turned about its own middle first and then lifted by half a thickness more than the
        // books below, so the centres are at 0.21, 0.63 and 1.05 and the pile stands on y = 0.
        pile.append(book.turn(Vec3{0, i % 2 == 0 ? 7 : -9, 0})
                        .move({0, thickness * (static_cast<float>(i) + 0.5f), 0}));
        ++i;
    }
    return pile;
}

MeshData sleeping_cat() {
    constexpr Colour ginger = rgb(0xFFA552), stripe = rgb(0xE8722E), cream = rgb(0xFFF1DE);
    const Vec3 head{-0.5f, 0.56f, -0.45f};
    // The parts are merged into one skin, with a smaller blend for the paws than for the ears and
    // head so that they stay distinct. The box has to contain all of it.
    MeshData cat = solids::blob({{-1.3f, -0.2f, -1.2f}, {1.4f, 1.45f, 1}}, 0.065f, [&](Vec3 p) {
        float fur = field::merge(field::ellipsoid(p, {0.2f, 0.48f, 0.1f}, {1, 0.6f, 0.72f}),
                                 field::ellipsoid(p, head, {0.6f, 0.48f, 0.5f}), 0.1f);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 ear = head + Vec3{side * 0.32f, 0.28f, 0};
            fur = field::merge(fur, field::limb(p, ear, ear + Vec3{side * 0.11f, 0.36f, 0}, 0.21f, 0.06f),
                               0.08f);
            fur = field::merge(
                fur, field::ellipsoid(p, head + Vec3{side * 0.3f, -0.44f, -0.3f}, {0.23f, 0.14f, 0.22f}),
                0.04f);
        }
        return fur;
    });
    cat.paint([&](const Vertex& vertex) {
        const Vec3 p = vertex.position;
        // Three factors confine the stripes: the sine repeats them about every 0.48 along x, the
        // second keeps them to the back, above 0.6, and the third keeps them behind the head,
        // where x is positive.
        const float bands = smooth_step(0.2f, 0.8f, std::sin(p.x * 13)) * smooth_step(0.6f, 0.95f, p.y) *
                            smooth_step(0, 0.2f, p.x);
        return blend(blend(ginger, stripe, bands), cream,
                     smooth_step(0.55f, 0.4f, glm::distance(p, head + Vec3{0, -0.4f, -0.4f})));
    });
    // The tail falls to y = -0.6 at z = -1.08, below the cat's own base, so the cat has to lie at
    // a front edge that leaves room for it.
    cat.append(solids::tube(smooth_path<Vec3>({{1, 0.3f, 0},
                                               {1.15f, 0.2f, -0.55f},
                                               {0.8f, 0.1f, -0.98f},
                                               {0.65f, -0.4f, -1.08f},
                                               {0.35f, -0.6f, -1.08f}},
                                              5),
                            0.15f, 10)
                   .paint(stripe));
    for (const float side : {-1.0f, 1.0f}) {
        // The middle point is lower than the ends, which draws a closed eye. The points are
        // relative to the head, so the lids follow when it is moved.
        const std::vector<Vec3> lid{
            {side * 0.13f, 0.06f, -0.49f}, {side * 0.24f, 0, -0.47f}, {side * 0.35f, 0.06f, -0.41f}};
        cat.append(solids::tube(smooth_path(lid, 3), 0.024f, 6).move(head).paint(palette::ink));
    }
    return cat.append(solids::sphere(0.06f, 10).move(head + Vec3{0, -0.1f, -0.5f}).paint(palette::coral));
}

MeshData window_frame(float radius) {
    // The ring is turned upright before the bars are added, as those are built upright already.
    // The bars end on the ring's centre line, hidden in its thickness.
    return solids::torus(radius, 0.2f, 48, 10)
        .turn(Vec3{90, 0, 0})
        .append(solids::rounded_box({2 * radius, 0.12f, 0.2f}, 0.05f, 2))
        .append(solids::rounded_box({0.12f, 2 * radius, 0.2f}, 0.05f, 2));
}

MeshData fairy_bulb() {
    const std::vector<Vec2> drop{{0, -0.78f}, {0.15f, -0.68f}, {0.24f, -0.42f}, {0.12f, -0.16f}};
    // The socket reaches from -0.2 to 0.04 and covers the open top of the glass at -0.16. Only the
    // socket is painted, which leaves the glass free to take a colour from its renderer.
    return solids::lathe(smooth_path(drop, 3), 14)
        .append(solids::cylinder(0.12f, 0.24f, 0.03f, 10).move({0, -0.08f, 0}).paint(rgb(0x55508C)));
}

}  // namespace games::lightswitches::room
