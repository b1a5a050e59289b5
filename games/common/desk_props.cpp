/*
 * Builds a mug, a pencil and a potted succulent out of lathed profiles, spheres, cylinders and a
 * torus. Each function works in its own handy units, joins its parts in those units and scales the
 * whole last, so a new part has to be added before that final scale. Parts of different colours
 * are painted before they are joined, because painting covers the whole mesh that it is called on.
 */
#include "games/common/desk_props.hpp"

namespace games {
namespace {

constexpr Colour wood = rgb(0xF3D3A8), lead = rgb(0x4A4858), ferrule = rgb(0xD8DCE6), eraser = rgb(0xFF8FA3);
constexpr Colour terracotta = rgb(0xE58B6C), soil = rgb(0x5A3A2C);
constexpr Colour leaf_heart = rgb(0x22A07C), leaf_outer = rgb(0x8FE3A2), leaf_tip = rgb(0xF29AA6);

/// Rings of leaves, the outer ones long and low, about two units across.
MeshData rosette() {
    struct Whorl {
        int leaves;
        float length;
        // In degrees from upright, so 62 lies low and 10 stands almost straight.
        float lean;
    };
    MeshData plant;
    float turn = 0;
    for (const Whorl whorl :
         {Whorl{10, 2.0f, 62}, Whorl{8, 1.5f, 45}, Whorl{6, 1.0f, 25}, Whorl{4, 0.6f, 10}}) {
        for (int i = 0; i < whorl.leaves; ++i) {
            const float around = turn + 360.0f * static_cast<float>(i) / static_cast<float>(whorl.leaves);
            // The order matters. The leaf is first pushed out along z, so that the turns swing it
            // about the stem and not about its own middle. It is then raised by 90 - lean, 28
            // degrees in the outer ring and 80 in the inner, and last sent round to its place.
            plant.append(solids::sphere(1, 14)
                             .scale(Vec3{0.38f, 0.2f, 0.5f} * whorl.length)
                             .move({0, 0, whorl.length * 0.45f})
                             .turn(Vec3{-(90 - whorl.lean), 0, 0})
                             .turn(Vec3{0, around, 0}));
        }
        // Without this the first leaf of every ring would point the same way.
        turn += 20;
    }
    constexpr float reach = 2.0f;
    return plant.paint([](const Vertex& vertex) {
        // Only the distance from the stem counts, not the height. The green is fully light at 0.8
        // of the reach, 1.6 units out, which is just where the blush begins.
        const float out = glm::length(Vec2{vertex.position.x, vertex.position.z}) / reach;
        const Colour green = blend(leaf_heart, leaf_outer, smooth_step(0.1f, 0.8f, out));
        return blend(green, leaf_tip, smooth_step(0.8f, 1.0f, out));
    });
}

}  // namespace

// The profile climbs the outside, turns over the rim at 4.3 and comes down the inside to a floor
// at 0.5, which leaves a hollow cup.
MeshData mug_mesh(Colour glaze, Colour drink) {
    // Drawn 4.3 tall, then brought to one.
    MeshData mug = solids::lathe(smooth_path<Vec2>({{0, 0},
                                                    {1.7f, 0},
                                                    {1.9f, 0.2f},
                                                    {2.0f, 2.2f},
                                                    {2.05f, 4.2f},
                                                    {1.9f, 4.3f},
                                                    {1.8f, 4.0f},
                                                    {1.75f, 0.6f},
                                                    {0, 0.5f}},
                                                   4),
                                 40)
                       .occlude_base(0.4f)
                       .paint(glaze);
    // The ring is centred on the wall, so its inner half is inside the mug. It rises to 2.2 + 0.95
    // + 0.26 = 3.41, just under the drink, which hides it; a lower drink would uncover it.
    mug.append(solids::torus(0.95f, 0.26f, 28, 10).turn(Vec3{90, 0, 0}).move({2.0f, 2.2f, 0}).paint(glaze));
    // The drink lies in the mug's shade, which keeps the sky from glazing it.
    constexpr float drink_shade = 0.5f;
    mug.append(
        solids::cylinder(1.76f, 0.1f, 0.05f, 36).move({0, 3.5f, 0}).paint(drink).occlude([](const Vertex&) {
            return drink_shade;
        }));
    return mug.scale(1 / 4.3f);
}

// The barrel is centred on the origin, from -5 to 5, and the other parts are moved out to its
// ends.
MeshData pencil_mesh(Colour paint) {
    // Drawn ten long, then brought to one.
    constexpr float radius = 0.4f, length = 10, band = 0.7f, rubber = 0.8f;
    MeshData pencil = solids::cylinder(radius, length, 0.03f, 6).facet().paint(paint).turn(Vec3{0, 0, -90});
    // Painted before it is moved, so 1.2 is measured from the base of the cone: the profile's
    // point at 0 becomes wood, those at 1.3 and 1.6 lead.
    pencil.append(solids::lathe({{radius, 0}, {0.12f, 1.3f}, {0, 1.6f}}, 18)
                      .turn(Vec3{0, 0, -90})
                      .paint([](const Vertex& vertex) { return vertex.position.x > 1.2f ? lead : wood; })
                      .move({length / 2, 0, 0}));
    // Runs from -5.65 to -4.95, so it overlaps the barrel by 0.05 and leaves no gap.
    pencil.append(solids::cylinder(radius * 1.05f, band, 0.04f, 16)
                      .turn(Vec3{0, 0, 90})
                      .paint(ferrule)
                      .move({-length / 2 - band / 2 + 0.05f, 0, 0}));
    // Runs from -6.4 to -5.6, again 0.05 into its neighbour.
    pencil.append(solids::cylinder(radius * 0.98f, rubber, 0.15f, 16)
                      .turn(Vec3{0, 0, 90})
                      .paint(eraser)
                      .move({-length / 2 - band - rubber / 2 + 0.1f, 0, 0}));
    // A hexagon's flat side is cos 30, about 0.87, of its corner radius from the axis, so the
    // barrel rests on a flat. Only the barrel becomes one unit long; with point and eraser the
    // pencil measures 1.3.
    return pencil.move({0, radius * 0.87f, 0}).scale(1 / length);
}

MeshData potted_succulent_mesh() {
    // Drawn 2.35 tall, then brought to one.
    MeshData pot = solids::lathe({{0, 0},
                                  {1.15f, 0},
                                  {1.25f, 0.1f},
                                  {1.5f, 1.7f},
                                  {1.75f, 1.75f},
                                  {1.78f, 2.3f},
                                  {1.6f, 2.35f},
                                  {1.5f, 2.1f},
                                  {0, 2.05f}},
                                 36)
                       .occlude_base(0.3f)
                       .paint(terracotta);
    pot.append(solids::cylinder(1.5f, 0.1f, 0.05f, 28).move({0, 2.0f, 0}).paint(soil));
    pot.append(rosette().move({0, 2.15f, 0}));
    // The pot alone sets the scale, and the leaves rise above one unit.
    return pot.scale(1 / 2.35f);
}

}  // namespace games
