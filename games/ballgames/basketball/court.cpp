/*
 * Builds the court under one root: the painted floor, the park behind it and the rails at the
 * shooting point. Distance from the player runs along z, and the floor is at height 0. Only the
 * floor and the fence are given colliders here; the other pieces are for show.
 */
#include "games/ballgames/basketball/court.hpp"

#include "games/ballgames/basketball/sounds.hpp"
#include "games/common/throwing.hpp"

namespace games::basketball {
namespace {

constexpr float baseline = 12.2f, park_distance = 17;
constexpr float line_width = 0.15f;

/// Each coat of paint lies a little above the one before.
class Markings {
public:
    void fill(const Outline& shape, Colour colour) { coat(solids::flat(shape).paint(colour)); }
    void fill_with_line(const Outline& shape, Colour colour) {
        // The white shape is larger by the line's width and lies under the coloured one, so only
        // its rim shows.
        fill(offset(shape, line_width), palette::white);
        fill(shape, colour);
    }
    MeshData mesh;

private:
    // Turns the flat shape down on to the floor, its y becoming depth. The step of 0.004 keeps
    // coats from flickering into each other; the ninth lies at 0.036, and the order of calls
    // decides what covers what.
    void coat(MeshData& paint) { mesh.append(paint.turn(Vec3{90, 0, 0}).move({0, height_ += 0.004f, 0})); }

    float height_ = 0;
};

Outline patch(Vec2 size, float far_end) {
    // `far_end` is the edge away from the player: the key, 5.6 long and ending at 12.2, is centred
    // at 9.4 and starts at 6.6.
    return transformed(rounded_outline(size, 0.05f, 2), {1, 1}, {0, far_end - size.y / 2});
}

/// Half a circle that bulges towards the player from a line across the court.
Outline bulge(Vec2 radii, float from) {
    Outline shape;
    // Whole steps of 6 are exact in a float, so 360 is reached and the curve gets both its ends,
    // 31 points in all.
    for (float angle = 180; angle <= 360; angle += 6)
        shape.push_back(direction_at(angle) * radii + Vec2{0, from});
    return shape;
}

void add_floor(Object& root) {
    constexpr float key_length = 5.6f;
    Markings court;
    court.fill(patch({26, 22}, park_distance), rgb(0x8F7BE8));
    court.fill_with_line(patch({20, 18}, baseline), rgb(0x3CC6C8));
    court.fill_with_line(bulge({5.4f, 9.6f}, baseline), rgb(0x62DCD0));
    court.fill_with_line(bulge({1.9f, 1.9f}, baseline - key_length), rgb(0xFFD35C));
    court.fill_with_line(patch({3.8f, key_length}, baseline), rgb(0xFF7F8E));

    Object& floor =
        add_model(root, "Court", std::move(court.mesh.map_box(3)), materials::matte({}, textures::paper()));
    // `Ballscript` looks for this tag; without it no ball would get a result or be destroyed after
    // landing.
    floor.tag = "ground";
    floor.add<Collider>({.shape = shape::Box{{120, 4, 120}}, .centre = {0, -2, 0}, .bounce = 0.62f});
    floor.add<throwing::KnockSound>(bounce_sound(), 10);
}

MeshData cone() {
    MeshData cone =
        solids::lathe({{0.34f, 0.05f}, {0.09f, 0.92f}, {0.06f, 0.98f}, {0, 1}}, 16).paint(palette::orange);
    // The band stands about 0.01 out from the cone, whose radius at height 0.42 is 0.234 against
    // 0.245, so it is not hidden within it.
    cone.append(solids::lathe({{0.245f, 0.42f}, {0.182f, 0.64f}}, 16));
    return cone.append(
        solids::rounded_box({0.85f, 0.1f, 0.85f}, 0.05f, 2).move({0, 0.07f, 0}).paint(palette::orange));
}

MeshData bench() {
    MeshData bench;
    for (const Vec3 slat : {Vec3{0, 0.8f, -0.3f}, Vec3{0, 1.25f, 0.3f}, Vec3{0, 1.62f, 0.36f}})
        bench.append(
            solids::rounded_box({2.7f, slat.z < 0 ? 0.16f : 0.28f, slat.z < 0 ? 0.9f : 0.12f}, 0.06f, 2)
                .move(slat)
                .paint(palette::sun));
    for (const float x : {-1.05f, 1.05f}) {
        bench.append(solids::tube({{x, 0, 0.45f}, {x, 1.65f, 0.48f}}, 0.08f, 8).paint(rgb(0x5A4A9C)));
        bench.append(solids::tube({{x, 0, -0.55f}, {x, 0.72f, -0.55f}}, 0.08f, 8).paint(rgb(0x5A4A9C)));
    }
    return bench;
}

void add_park(Object& root) {
    const Vec2 size{16, 19};
    add_model(root, "Park", solids::wall(size), materials::unlit({}, load_texture("basketball/park")),
              {0, size.y / 2, park_distance});
    // The box is 2 deep about z 17.8, so its face at 16.8 stops balls 0.2 before they reach the
    // picture.
    root.add_child("Fence", {0, 10, park_distance + 0.8f})
        .add<Collider>({.shape = shape::Box{{60, 20, 2}}, .bounce = 0.2f});

    MeshData things = bench().move({-3.6f, 0, 15.2f});
    things.append(cone().move({3.1f, 0, 13.4f})).append(cone().turn(Vec3{0, 30, 0}).move({4.2f, 0, 14.6f}));
    add_model(root, "Things", std::move(things), materials::silicone());
}

void add_rails(Object& root) {
    constexpr float half_gauge = 0.33f, thickness = 0.055f, height = -0.445f;
    std::vector<Vec3> path{{-half_gauge, height, -4}};
    // Half a circle at the far end joins the two straight rails, from the left one round to the
    // right.
    for (float angle = 180; angle >= 0; angle -= 15) {
        const Vec2 bend = direction_at(angle) * half_gauge;
        path.emplace_back(bend.x, height, bend.y + 0.02f);
    }
    path.emplace_back(half_gauge, height, -4);
    MeshData rails = solids::tube(path, thickness).paint(palette::sun);
    for (const float z : {-0.45f, -1.15f, -1.85f}) {
        const std::vector<Vec3> cradle{{-half_gauge, height, z},
                                       {-0.2f, height - 0.16f, z},
                                       {0.2f, height - 0.16f, z},
                                       {half_gauge, height, z}};
        rails.append(solids::tube(smooth_path(cradle, 4), thickness * 0.8f, 8).paint(palette::violet));
    }
    // The mesh is placed at `shot_point`, so a height of `-shot_point.y` is the ground, where the
    // post ends.
    rails.append(
        solids::tube({{0, height - 0.2f, -0.45f}, {0, -shot_point.y, -0.45f}}, 0.08f).paint(palette::violet));
    add_model(root, "Rails", std::move(rails), materials::gloss(), shot_point);
}

}  // namespace

void add_court(Object& root) {
    add_floor(root);
    add_park(root);
    add_rails(root);
}

}  // namespace games::basketball
