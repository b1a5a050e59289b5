#include "games/presstoys/keyboard/desk.hpp"

namespace games::keyboard {
namespace {

constexpr Colour cream = rgb(0xFFF6E8);

}  // namespace

void add_desk(Object& root, const MaterialPtr& surface, Vec2 tile) {
    constexpr Vec2 size{30, 64};
    surface->texture_scale = size / tile;
    add_model(root, "Desk", solids::ground(size), surface, {0, 0, 6})
        .add<Collider>({.shape = shape::Box{{size.x, 1, size.y}}, .centre = {0, -0.5f, 0}});
}

MeshData mug(Colour glaze, Colour drink) {
    const std::vector<Vec2> wall{{0.4f, 0},      {0.72f, 0.2f},  {0.88f, 0.7f}, {0.9f, 1.15f},
                                 {0.84f, 1.22f}, {0.78f, 1.12f}, {0.76f, 0.8f}};
    MeshData cup = solids::lathe(smooth_path(wall, 3)).occlude_base(0.4f);
    cup.append(solids::torus(0.32f, 0.1f, 20, 10).turn(Vec3{90, 0, 0}).move({1.02f, 0.68f, 0})).paint(glaze);
    cup.append(solids::cylinder(0.78f, 0.04f, 0, 28).move({0, 0.92f, 0}).paint(drink));
    const Outline heart =
        svg_outline("M0 -4C4 -11 12 -7 10 -1C9 3 4 6 0 10C-4 6 -9 3 -10 -1C-12 -7 -4 -11 0 -4Z", 6);
    return cup.append(
        solids::flat(fitted(heart, Vec2{0.75f})).turn(Vec3{90, 0, 0}).move({0, 0.95f, 0.05f}).paint(cream));
}

MeshData pencil(Colour paint) {
    constexpr float radius = 0.16f;
    return solids::cylinder(radius, 2.6f, 0, 6)
        .facet()
        .paint(paint)
        .append(solids::lathe({{radius * 0.95f, 1.3f}, {0.06f, 1.68f}}, 12).paint(rgb(0xFFDDB0)))
        .append(solids::lathe({{0.06f, 1.68f}, {0, 1.88f}}, 12).paint(palette::ink))
        .append(solids::cylinder(radius + 0.01f, 0.24f, 0.03f, 12).move({0, -1.36f, 0}).paint(rgb(0xE0E0F4)))
        .append(solids::cylinder(radius, 0.36f, 0.09f, 12).move({0, -1.6f, 0}).paint(rgb(0xFF8FA8)))
        .turn(Vec3{0, 0, 90})
        .move({0, radius, 0});
}

MeshData macaron(Colour shell) {
    MeshData sweet = solids::cylinder(0.46f, 0.2f, 0.08f, 20).move({0, 0.3f, 0}).paint(cream);
    for (const float y : {0.14f, 0.48f})
        sweet.append(solids::sphere(0.52f, 20).scale({1, 0.34f, 1}).move({0, y, 0}).paint(shell));
    return sweet.occlude_base(0.2f);
}

MeshData succulent() {
    constexpr int leaves = 21;
    MeshData plant =
        solids::lathe({{0.55f, 0}, {0.78f, 0.7f}, {0.86f, 0.72f}, {0.86f, 0.92f}, {0.72f, 0.94f}, {0, 0.8f}},
                      24)
            .paint(rgb(0xFF9A7A))
            .occlude_base(0.4f);
    for (int i = 0; i < leaves; ++i) {
        const float age = static_cast<float>(i) / leaves, length = blend(0.22f, 0.52f, age);
        plant.append(solids::sphere(1, 10)
                         .paint([](const Vertex& vertex) {
                             return blend(rgb(0x22A07C), rgb(0x9CEBA8), 0.5f + vertex.position.z / 2);
                         })
                         .scale({length * 0.45f, 0.09f, length})
                         .move({0, 0, length})
                         .turn(Vec3{-blend(75.0f, 10.0f, age), 137.5f * static_cast<float>(i), 0})
                         .move({0, 0.96f, 0}));
    }
    return plant;
}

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
