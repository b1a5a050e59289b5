/*
 * Makes the desk and the small things that lie on it, each as one mesh painted part by part. Parts
 * are painted before they are joined, so that each keeps its own colour.
 */
#include "games/presstoys/keyboard/desk.hpp"

namespace games::keyboard {
namespace {

constexpr Colour cream = rgb(0xFFF6E8);

}  // namespace

void add_desk(Object& root, const MaterialPtr& surface, Vec2 tile) {
    constexpr Vec2 size{30, 64};
    // This changes the caller's material, so anything else that uses it gets the same tiling. A
    // tile of 2 by 2 repeats 15 by 32 times.
    surface->texture_scale = size / tile;
    add_model(root, "Desk", solids::ground(size), surface, {0, 0, 6})
        .add<Collider>({.shape = shape::Box{{size.x, 1, size.y}}, .centre = {0, -0.5f, 0}});
}

MeshData latte(Colour glaze, Colour drink) {
    // A wide cup, with a heart drawn in the foam.
    constexpr float height = 1.22f, width = 1.45f, foam_top = 1.02f;
    // The cup is stretched before the heart is added, which keeps the heart in proportion.
    MeshData cup = mug_mesh(glaze, drink).scale({height * width, height, height * width});
    const Outline heart =
        svg_outline("M0 -4C4 -11 12 -7 10 -1C9 3 4 6 0 10C-4 6 -9 3 -10 -1C-12 -7 -4 -11 0 -4Z", 6);
    return cup.append(solids::flat(fitted(heart, Vec2{0.75f}))
                          .turn(Vec3{90, 0, 0})
                          .move({0, foam_top, 0.05f})
                          .paint(cream));
}

MeshData macaron(Colour shell) {
    MeshData sweet = solids::cylinder(0.46f, 0.2f, 0.08f, 20).move({0, 0.3f, 0}).paint(cream);
    for (const float y : {0.14f, 0.48f})
        sweet.append(solids::sphere(0.52f, 20).scale({1, 0.34f, 1}).move({0, y, 0}).paint(shell));
    return sweet.occlude_base(0.2f);
}

// The letter is built upright and then laid on its back, so its front at negative z faces up; the
// seal is added after that, in lying coordinates. The last move lifts the underside from -0.04 to
// 0.01, just off the desk.
MeshData sealed_letter() {
    const Outline flap = round_corners({{-1.42f, 0.9f}, {0, -0.3f}, {1.42f, 0.9f}}, 0.2f);
    return solids::rounded_box({2.9f, 1.9f, 0.08f}, 0.04f, 2)
        .paint(rgb(0xF8E4D0))
        .append(solids::extrude(flap, {.depth = 0.06f, .bevel = 0.025f, .bevel_steps = 2})
                    .move({0, 0, -0.08f})
                    .paint(cream))
        .turn(Vec3{90, 0, 0})
        .append(solids::cylinder(0.28f, 0.1f, 0.03f, 16).move({0, 0.12f, -0.12f}).paint(palette::coral))
        .append(solids::torus(0.29f, 0.07f, 20, 8).move({0, 0.15f, -0.12f}).paint(palette::coral))
        .move({0, 0.05f, 0});
}

}  // namespace games::keyboard
