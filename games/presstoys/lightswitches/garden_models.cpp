/*
 * Builds the garden's meshes from lathed outlines, tubes, spheres and blended distance fields. The
 * functions share no state; they return a new mesh that the scene places, scales and gives a
 * material. Order matters within them: paint and occlude_base act on what the mesh holds so far,
 * so parts with a colour of their own are painted before they are appended, and turns are made
 * about the origin before a part is moved into place.
 */
#include "games/presstoys/lightswitches/garden_models.hpp"

#include "engine/geometry/field.hpp"
#include "games/presstoys/lightswitches/sounds.hpp"

namespace games::lightswitches::garden {
namespace {

constexpr Colour leaf = rgb(0x3FB86A);

/// Turns what stands along y to point at the camera.
MeshData facing_out(MeshData mesh) {
    // A turn of -90 degrees about x takes +y to -z, the side from which the camera looks.
    return mesh.turn(Vec3{-90, 0, 0});
}

}  // namespace

SwitchModel lever_switch() {
    // The switch is modelled lying flat, with y as the way out of the board, and facing_out then
    // stands it up. The small brass sphere at {0.8, 0.5, 0} thus ends at {0.8, 0, -0.5}, and the
    // pilot position returned below, at z = -0.65, lies just in front of it.
    const std::vector<Vec2> dome{{1.2f, 0}, {1.18f, 0.2f}, {1, 0.42f}, {0.6f, 0.56f}, {0, 0.6f}};
    MeshData trim = solids::torus(1.22f, 0.08f, 40, 8).move({0, 0.06f, 0});
    trim.append(solids::torus(0.36f, 0.1f, 24, 8).move({0, 0.58f, 0}));
    trim.append(solids::sphere(0.34f, 16).move({0, 0.45f, 0}));
    trim.append(solids::sphere(0.11f, 10).move({0.8f, 0.5f, 0}));
    const MeshData knob = solids::sphere(0.3f, 20).move({0, 1.75f, 0});
    MeshData stalk = solids::capsule(0.12f, 1.5f, 12).move({0, 0.8f, 0});
    stalk.append(solids::torus(0.3f, 0.05f, 24, 8).move({0, 1.75f, 0}));
    return {{facing_out(solids::lathe(smooth_path(dome, 4), 40)), facing_out(trim)},
            {facing_out(knob), facing_out(stalk)},
            34,
            {0.8f, 0, -0.65f},
            1.65f,
            lever_sound()};
}

MeshData switch_board() {
    MeshData board;
    // Planks 1.04 high at steps of 1.05 leave a thin gap between them. They are 0.36 deep and
    // moved back by 0.18, so their front is at z = 0, where the switches are mounted.
    for (const float y : {-1.05f, 0.0f, 1.05f})
        board.append(solids::rounded_box({y == 0 ? 7.1f : 6.8f, 1.04f, 0.36f}, 0.15f).move({0, y, 0.18f}));
    for (const float x : {-2.4f, 2.4f})
        board.append(
            solids::rounded_box({0.55f, 4.6f, 0.5f}, 0.18f).move({x, -0.4f, 0.6f}).paint(rgb(0xD8C0B0)));
    // Mapped last, so that the texture coordinates cover the posts as well as the planks.
    return board.map_box(5);
}

MeshData lamp_post() {
    const std::vector<Vec2> column{{0.55f, 0},    {0.55f, 0.2f}, {0.32f, 0.45f}, {0.27f, 1.3f}, {0.15f, 1.5f},
                                   {0.12f, 4.9f}, {0.3f, 5.15f}, {0.55f, 5.3f},  {0, 5.35f}};
    const std::vector<Vec2> roof{{0, 6.65f},    {0.98f, 6.65f}, {1, 6.76f},
                                 {0.5f, 7.05f}, {0.14f, 7.45f}, {0, 7.5f}};
    MeshData post = solids::lathe(column, 20).append(solids::lathe(roof, 24));
    post.append(solids::sphere(0.17f, 12).move({0, 7.58f, 0}));
    for (const float y : {1.4f, 4.7f}) post.append(solids::torus(0.2f, 0.08f, 16, 8).move({0, y, 0}));
    // Six bars, 60 degrees apart, lean outwards from radius 0.5 to 0.8. The glass from
    // lantern_glass keeps 0.04 inside them all the way up, and their tips end inside the roof,
    // which starts at 6.65.
    for (int bar = 0; bar < 6; ++bar)
        post.append(solids::tube({{0.5f, 5.3f, 0}, {0.8f, 6.68f, 0}}, 0.045f, 6).turn(Vec3{0, 60 * bar, 0}));
    return post.paint(rgb(0x2A5CB0));
}

MeshData lantern_glass() {
    return solids::lathe({{0.46f, 5.3f}, {0.76f, 6.68f}}, 18).paint(rgb(0xFFD49A));
}

MeshData paper_lantern() {
    constexpr float radius = 0.43f;
    // The cosine runs through ten turns around the sphere and so paints ten soft ribs.
    MeshData lantern = solids::sphere(radius, 20).paint([](const Vertex& vertex) {
        return blend(palette::white, rgb(0xC8B0C8), 0.5f + 0.5f * std::cos(vertex.uv.x * 10 * tau));
    });
    // The cylinder is 0.08 longer than the sphere is wide, so it shows as a small cap at the top
    // and the bottom. After the squash to 0.9 and the move down, its top is just below the origin,
    // from which the lantern hangs.
    lantern.append(solids::cylinder(0.17f, 2 * radius + 0.08f, 0.03f, 10).paint(rgb(0x6A5890)));
    return lantern.scale({1, 0.9f, 1}).move({0, -radius, 0});
}

MeshData fence(float width) {
    constexpr float pitch = 0.85f;
    const Outline picket =
        round_corners({{-0.3f, 0}, {0.3f, 0}, {0.3f, 2.1f}, {0, 2.55f}, {-0.3f, 2.1f}}, 0.15f, 2);
    const MeshData plank = solids::extrude(picket, {.depth = 0.16f, .bevel = 0.05f, .bevel_steps = 1});
    MeshData all;
    // Pickets start at the left edge and stop short of the right one. A width of 19 gives 23 of
    // them, from -9.5 to 9.2. The plank is copied because move would otherwise shift the shared
    // one.
    for (float x = -width / 2; x < width / 2; x += pitch) all.append(MeshData(plank).move({x, 0, 0}));
    for (const float y : {0.7f, 1.7f})
        all.append(solids::rounded_box({width, 0.26f, 0.12f}, 0).move({0, y, 0.15f}));
    return all.paint(rgb(0xFFF0E6)).occlude_base(1.2f);
}

MeshData bush() {
    constexpr int tufts = 16;
    std::vector<Vec3> centres;
    for (int i = 0; i < tufts; ++i) {
        // The tufts spiral down a sphere from 0.95 to about -0.46, and steps of 137.5 degrees keep
        // them from lining up. The square root puts them on the unit sphere, and it needs up to
        // stay within -1 and 1.
        const float up = 0.95f - 1.5f * static_cast<float>(i) / tufts;
        const Vec2 around = direction_at(137.5f * static_cast<float>(i)) * std::sqrt(1 - up * up);
        centres.push_back(Vec3{around.x, up * 0.85f, around.y} * 0.66f);
    }
    // The box must enclose the whole clump. Tufts reach at most about 0.66 + 0.4 = 1.06 from the
    // middle, which leaves room within 1.25 for the swelling where they merge.
    MeshData clump = solids::blob({Vec3{-1.25f}, Vec3{1.25f}}, 0.145f, [&](Vec3 p) {
        float leaves = field::sphere(p, {}, 0.72f);
        for (const Vec3 centre : centres)
            leaves = field::merge(leaves, field::sphere(p, centre, 0.4f), 0.08f);
        return leaves;
    });
    return clump.paint([](const Vertex& vertex) {
        return blend(rgb(0x1F9474), rgb(0x7ADB70), fraction_between(-0.5f, 1, vertex.position.y));
    });
}

MeshData trunk() {
    const auto limb = [](const std::vector<Vec3>& path, float from, float to) {
        // The square makes a limb thin quickly near its foot and slowly after that: halfway up,
        // the trunk's radius is 0.33 + 0.42 * 0.25, about 0.44.
        return solids::tube(smooth_path(path, 4),
                            [=](float along) { return blend(to, from, (1 - along) * (1 - along)); });
    };
    return limb({{0, -0.2f, 0}, {0.1f, 2, 0}, {-0.15f, 4, 0}, {0.1f, 6.5f, 0}}, 0.75f, 0.33f)
        .append(limb({{-0.1f, 3.6f, 0}, {-0.9f, 4.7f, 0}, {-1.3f, 6, 0}}, 0.3f, 0.18f))
        .paint(rgb(0xB5744A));
}

MeshData tulip(Colour colour) {
    MeshData flower = solids::cylinder(0.035f, 0.9f, 0, 5).move({0, 0.45f, 0}).paint(leaf);
    // A leaf is raised by its half height of 0.36 first, so that its lower tip is at the origin
    // and the turn splays it from the foot of the stem.
    for (const float side : {-1.0f, 1.0f})
        flower.append(solids::sphere(1, 6)
                          .scale({0.1f, 0.36f, 0.05f})
                          .move({0, 0.36f, 0})
                          .turn(Vec3{0, 0, side * 28})
                          .paint(leaf));
    for (int petal = 0; petal < 3; ++petal)
        flower.append(solids::sphere(1, 8)
                          .scale({0.15f, 0.26f, 0.13f})
                          .move({0, 1.02f, 0.08f})
                          .turn(Vec3{0, 120 * petal, 0})
                          .paint(colour));
    return flower;
}

MeshData toadstool_cap() {
    const std::vector<Vec2> cap{{0, 0.55f}, {0.46f, 0.55f}, {0.52f, 0.7f}, {0.32f, 0.97f}, {0, 1.05f}};
    return solids::lathe(smooth_path(cap, 3), 18);
}

MeshData toadstool_stem() {
    MeshData stem = solids::lathe(smooth_path<Vec2>({{0.16f, 0}, {0.22f, 0.16f}, {0.14f, 0.6f}}, 3), 12)
                        .occlude_base(0.2f);
    // The spots alternate between a high ring and a low one, 45 degrees apart. They are flattened,
    // tilted to the slope of the cap, moved out to its surface and only then turned about the
    // stem; another order would lift them off the cap.
    for (int spot = 0; spot < 8; ++spot) {
        const bool is_high = spot % 2 == 0;
        stem.append(solids::sphere(0.085f, 8)
                        .scale({1, 0.35f, 1})
                        .turn(Vec3{is_high ? 28 : 60, 0, 0})
                        .move(is_high ? Vec3{0, 1, 0.24f} : Vec3{0, 0.81f, 0.465f})
                        .turn(Vec3{0, 45 * spot + 20, 0}));
    }
    return stem;
}

MeshData pebble() {
    return solids::sphere(1, 14)
        .deform([](Vec3 p) {
            // The noise depends on x and z alone, so the top and the bottom of the stone bulge
            // together and its outline stays clean.
            return Vec3{p.x, p.y * 0.2f, p.z * 0.8f} * (1 + 0.14f * noise(Vec2{p.x, p.z} * 1.2f + 3.3f));
        })
        .paint(rgb(0xE0D4E8));
}

}  // namespace games::lightswitches::garden
