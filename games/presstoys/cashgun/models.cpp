/*
 * Builds the gun's meshes in code from outlines, boxes, tubes and solids. Side profiles are drawn
 * in x and y and given depth along z, and parts that appear on both flanks are made once and
 * mirrored. Colours are painted on as parts are joined, so the order of paint and append decides
 * what each part looks like.
 */
#include "games/presstoys/cashgun/models.hpp"

#include "games/presstoys/cashgun/bills.hpp"

namespace games::cashgun {
namespace {

constexpr float body_width = 1.75f, side = body_width / 2;
constexpr Colour cream = rgb(0xFFF8EE), slot = rgb(0x46286E);

MeshData slab(const Outline& corners, float rounding, float depth, float bevel) {
    return solids::extrude(round_corners(anticlockwise(corners), rounding), {.depth = depth, .bevel = bevel});
}

MeshData on_both_sides(MeshData part, float distance) {
    // Moves the part to -z, then joins it to a copy mirrored to +z. A distance of 0.875 puts the
    // pair at -0.875 and 0.875, so details meant to face outwards belong on the part's -z side.
    part.move({0, 0, -distance});
    return MeshData(part).scale({1, 1, -1}).append(part);
}

}  // namespace

MeshData shell_mesh() {
    return slab({{-2.4f, -0.1f}, {2.3f, 0.05f}, {2.3f, 1.35f}, {-2.15f, 1.5f}}, 0.62f, body_width, 0.3f)
        .append(slab({{-2.35f, -2.5f}, {-1.05f, -2.5f}, {-0.45f, 0.5f}, {-1.75f, 0.5f}}, 0.6f, 1.05f, 0.3f)
                    .occlude([](const Vertex& vertex) {
                        // Darkens the grip towards the body: full brightness up to y = -0.7, 0.86
                        // at -0.35 and 0.72 from 0 upwards.
                        return blend(1.0f, 0.72f, smooth_step(-0.7f, 0, vertex.position.y));
                    }));
}

MeshData trim_mesh() {
    MeshData trim = solids::rounded_box({0.62f, 1.42f, body_width + 0.16f}, 0.28f, 5).move({2.2f, 0.7f, 0});
    trim.append(solids::rounded_box({1.6f, 0.42f, 1.25f}, 0.2f).move({-1.72f, -2.45f, 0}));
    trim.append(
        solids::extrude(rounded_outline(bill_size + 0.5f, 0.34f),
                        {.depth = 0.42f, .bevel = 0.09f, .holes = {rounded_outline(bill_size + 0.08f, 0.1f)}})
            .turn(Vec3{90, 0, 0})
            .move(hopper_place + Vec3{0, 0.06f, 0}));
    trim.append(
        on_both_sides(solids::extrude(rounded_outline({3.5f, 0.78f}, 0.38f), {.depth = 0.14f, .bevel = 0.06f})
                          .move({-0.1f, 0.68f, 0}),
                      side));
    // Paints all that has been joined so far, so parts with their own colour have to come after
    // it.
    trim.paint(cream);
    trim.append(
        solids::rounded_box({0.2f, 0.26f, 1.36f}, 0.09f).move({2.44f, muzzle_place.y, 0}).paint(slot));
    for (int i = 0; i < 4; ++i) {
        const float step = static_cast<float>(i);
        trim.append(
            on_both_sides(solids::sphere(0.18f, 16).move({-0.12f + 0.46f * step, 0.68f, 0}), side + 0.03f)
                .paint(palette::rainbow[i + 2]));
        // Each pad sits 0.07 further back and 0.36 lower, which follows the lean of the grip, 0.6
        // back over a drop of 3.
        trim.append(on_both_sides(solids::capsule(0.09f, 0.8f, 12)
                                      .turn(Vec3{0, 0, 90})
                                      .move({-1.35f - 0.07f * step, -0.75f - 0.36f * step, 0}),
                                  0.5f)
                        .paint(cream));
    }
    return trim;
}

MeshData brass_mesh() {
    const std::vector<Vec3> guard{{0.85f, 0.1f, 0}, {0.78f, -0.65f, 0}, {0.2f, -1.15f, 0}, {-0.9f, -1.2f, 0}};
    const std::vector<Vec3> trigger{{-0.15f, 0.1f, 0}, {-0.2f, -0.4f, 0}, {0.05f, -0.72f, 0}};
    // The paths lie at z = 0, so doubling z only widens the tubes into bands. The stud is added
    // afterwards to stay round.
    return solids::tube(smooth_path(guard, 6), 0.11f)
        .append(solids::tube(smooth_path(trigger, 6), 0.13f))
        .scale({1, 1, 2})
        .append(solids::sphere(0.3f, 20).move({-2.28f, 0.75f, 0}));
}

MeshData wheel_mesh() {
    // The rim is set to the side that faces outwards once the coin has been turned from y to z.
    MeshData coin =
        solids::cylinder(0.6f, 0.16f, 0.05f).append(solids::torus(0.58f, 0.1f, 32, 10).move({0, -0.07f, 0}));
    coin.turn(Vec3{90, 0, 0}).paint(rgb(0xFFD890));
    // Deeper than the coin, 0.36 against 0.16, so the star stands out on both faces. Added after
    // the paint, it keeps its own colour.
    coin.append(solids::extrude(round_corners(star_outline(5, 0.48f, 0.23f), 0.09f, 3),
                                {.depth = 0.36f, .bevel = 0.04f, .bevel_steps = 2}));
    return on_both_sides(coin, side + 0.12f);
}

MeshData stack_mesh() {
    constexpr int wads = 5;
    constexpr float thickness = stack_height / wads;
    MeshData stack;
    for (int i = 0; i < wads; ++i) {
        stack.append(solids::rounded_box({bill_size.x, thickness, bill_size.y}, thickness * 0.3f, 1)
                         .move({0.06f * (hash01(i) - 0.5f), thickness * (static_cast<float>(i) + 0.5f), 0})
                         .paint(i % 2 == 0 ? cream : rgb(0xE6DCC8)));
    }
    return stack;
}

}  // namespace games::cashgun
