/*
 * Builds the surroundings of the game: room, rug, desk and two obstacles beside the basket. The
 * props are made as painted meshes standing on y = 0, so they can be turned and then moved into
 * place, and small ones are merged to share one material. Only the wall, the floor and the
 * obstacles get colliders here. The floor and obstacles also carry the "ground" tag, which is what
 * starts the removal of a missed ball.
 */
#include "games/ballgames/papertoss/study.hpp"

#include "games/common/desk_props.hpp"

namespace games::papertoss {
namespace {

// The wall, the end of the planks and the skirting all depend on this, so they move together.
constexpr float wall_distance = 10.4f;
constexpr Colour cream = rgb(0xFFF6EA);

void add_room(Object& root) {
    const Vec2 wall_size{13, 11};
    Object& wall =
        add_model(root, "Wall", solids::wall(wall_size), materials::unlit({}, load_texture("papertoss/wall")),
                  {0, wall_size.y / 2, wall_distance});
    // Far larger than the visible wall, so that wide throws are stopped too. Its centre lies 1
    // behind the picture, which puts the front face level with it.
    wall.add<Collider>({.shape = shape::Box{{60, 30, 2}}, .centre = {0, 0, 1}, .bounce = 0.2f});

    MaterialPtr boards = materials::matte({}, load_texture("papertoss/boards", {.repeats = true}));
    boards->texture_scale = {3, 1.5f};
    MeshData planks = solids::ground({14, wall_distance}, {1, 10}).move({0, 0, wall_distance / 2});
    // Ten divisions put the rows of vertices 1.04 apart, so only the row at the wall passes 10.3
    // and the shade fades out over the last division.
    planks.occlude(
        [](const Vertex& vertex) { return vertex.position.z > wall_distance - 0.1f ? 0.8f : 1.0f; });
    Object& floor = add_model(root, "Floor", std::move(planks), boards);
    floor.tag = "ground";
    // The box is 4 thick and centred 2 down, so its top is exactly at y = 0. It reaches well past
    // the planks to catch stray balls.
    floor.add<Collider>(
        {.shape = shape::Box{{80, 4, 80}}, .centre = {0, -2, 0}, .friction = 1, .bounce = 0.25f});
}

// Lays five rings inwards, each starting where the last ended, so 2.55 - 5 * 0.26 leaves a radius
// of 1.25 for the middle disc. The rug has no collider: a ball landing on it touches the floor's.
void add_rug(Object& root, Vec3 place) {
    constexpr float band = 0.26f;
    float radius = 2.55f;
    MeshData rug;
    for (const Colour colour : {rgb(0x4FB8E8), cream, rgb(0xFFD35C), rgb(0x7FD3F5), cream}) {
        const Colour seam = colour.deeper(0.22f);
        const float middle = radius - band / 2;
        rug.append(solids::lathe({{radius, 0},
                                  {radius - 0.05f, rug_height},
                                  {radius - band + 0.05f, rug_height},
                                  {radius - band, 0.01f}},
                                 56)
                       .paint([&](const Vertex& vertex) {
                           const float out = glm::length(Vec2{vertex.position.x, vertex.position.z});
                           // Only the vertices on a ring's two edges, 0.13 from its middle, exceed
                           // 0.104 and take the seam colour; those on the raised top, at 0.08,
                           // keep the ring's own. The blend between them reads as stitching.
                           return std::abs(out - middle) > band * 0.4f ? seam : colour;
                       }));
        radius -= band;
    }
    rug.append(solids::lathe({{radius, 0.02f}, {0, 0.02f}}, 56).paint(rgb(0x7FD3F5)));
    add_model(root, "Rug", std::move(rug.map_box(2)), materials::matte({}, textures::felt()), place);
}

MeshData plant() {
    // Turning by the golden angle from leaf to leaf keeps them from lining up above one another.
    constexpr float leaves = 11, golden_angle = 137.5f;
    MeshData plant = solids::lathe({{0, 0},
                                    {0.42f, 0},
                                    {0.5f, 0.1f},
                                    {0.62f, 0.85f},
                                    {0.68f, 0.88f},
                                    {0.68f, 1.08f},
                                    {0.58f, 1.1f},
                                    {0.56f, 0.95f}},
                                   24)
                         .paint(rgb(0xFF9B6B))
                         .occlude_base(0.3f);
    plant.append(solids::cylinder(0.57f, 0.05f, 0, 16).move({0, 0.95f, 0}).paint(rgb(0x8A4F4A)));
    for (float leaf = 0; leaf < leaves; ++leaf) {
        // The first leaf stands tallest and nearly upright, with a stem of 1.7 and a lean of 4
        // degrees; the last has about 0.65 and 31, so the plant opens outwards.
        const float age = leaf / leaves, stem = blend(1.7f, 0.55f, age);
        const Colour green = blend(rgb(0x6FE07F), rgb(0x25B57C), age);
        MeshData shoot = solids::sphere(1, 12)
                             .scale({0.3f, 0.55f, 0.05f})
                             .turn(Vec3{22, 0, 0})
                             .move({0, stem + 0.42f, 0.18f});
        shoot.append(solids::tube({{}, {0, stem, 0}}, 0.025f, 5));
        // The shoot is turned while its foot is still at the origin, then lifted to the soil at
        // 0.95, so it leans from its root.
        plant.append(
            shoot.paint(green).turn(Vec3{blend(4, 34, age), leaf * golden_angle, 0}).move({0, 0.95f, 0}));
    }
    return plant;
}

/// It lies on its back, with the spine to the left.
MeshData book(Vec3 size, Colour cover) {
    // The pages are smaller than the cover on all three axes, so the boards and spine stand proud
    // of them.
    MeshData book = solids::rounded_box(size - Vec3{0.06f, 0.06f, 0.08f}, 0.01f, 1).paint(cream);
    for (const float side : {-1.0f, 1.0f})
        book.append(solids::rounded_box({size.x, 0.05f, size.z}, 0.025f, 2)
                        .move({0, side * (size.y / 2 - 0.025f), 0})
                        .paint(cover));
    book.append(solids::rounded_box({0.1f, size.y, size.z}, 0.05f, 2).move({-size.x / 2, 0, 0}).paint(cover));
    // Lifting by half the height puts the underside at y = 0, which lets book_pile() stack by
    // thickness alone.
    return book.move({0, size.y / 2, 0});
}

MeshData book_pile() {
    MeshData pile;
    for (float i = 0; const Colour cover : {palette::violet, palette::sun, palette::sky, palette::coral}) {
        // Higher books are smaller and lie at an uneven angle. The third, with i = 2, measures
        // 0.93 by 1.24, lies at height 0.6 and is turned about -78 degrees.
        pile.append(book({1.05f - 0.06f * i, 0.3f, 1.4f - 0.08f * i}, cover)
                        .turn(Vec3{0, -62 + 17 * std::sin(i * 2.2f), 0})
                        .move({0, 0.3f * i, 0}));
        ++i;
    }
    return pile.occlude_base(0.25f);
}

MeshData mug() {
    constexpr float height = 0.47f, width = 1.2f;
    return mug_mesh(palette::sky, rgb(0xB9713F)).scale({height * width, height, height * width});
}

/// It lies along z.
MeshData pencil() {
    constexpr float length = 0.75f;
    return pencil_mesh(palette::orange).scale(length).turn(Vec3{0, -90, 0});
}

MeshData notepad() {
    MeshData pad =
        solids::rounded_box({0.76f, 0.03f, 1}, 0.015f, 2).move({0, 0.015f, 0}).paint(palette::violet);
    pad.append(solids::rounded_box({0.7f, 0.05f, 0.94f}, 0.01f, 2).move({0, 0.05f, 0}));
    // One pass makes both a ruled line and a binding ring, seven of each. The lines sit at 0.078,
    // just over the paper's top at 0.075, so the two surfaces do not flicker through each other.
    for (float line = 0; line < 7; ++line) {
        pad.append(
            solids::ground({0.6f, 0.012f}).move({0, 0.078f, 0.26f - line * 0.105f}).paint(rgb(0x8FBDF2)));
        pad.append(solids::torus(0.05f, 0.011f, 10, 5)
                       .turn(Vec3{0, 0, 90})
                       .move({line * 0.095f - 0.285f, 0.06f, 0.45f})
                       .paint(palette::violet));
    }
    return pad;
}

/// It counts as floor, so a ball that stays on it is cleared away too.
void make_obstacle(Object& thing) {
    thing.tag = "ground";
    // One upright cylinder serves both the plant and the books. It ends at 1.1, the height of the
    // pot, so balls fly through the leaves.
    thing.add<Collider>({.shape = shape::Cylinder{0.62f, 1.1f}, .centre = {0, 0.55f, 0}});
}

MeshData paper_clip(Colour colour) {
    const std::vector<Vec3> wire{{-0.02f, 0, 0.06f}, {-0.02f, 0, -0.07f}, {0.01f, 0, -0.1f},
                                 {0.04f, 0, -0.07f}, {0.04f, 0, 0.1f},    {0, 0, 0.15f},
                                 {-0.05f, 0, 0.1f},  {-0.05f, 0, -0.1f}};
    // The lift of 0.01 just exceeds the wire's radius of 0.009, so the clip lies on the desk
    // instead of in it.
    return solids::tube(smooth_path(wire, 3), 0.009f, 5).move({0, 0.01f, 0}).paint(colour);
}

// The desk's origin is on its upper surface, so things on it are placed by their height above the
// wood. The slab runs from z = -3.66 to 0.34, with the waiting ball at z = 0 near the far edge.
void add_desk(Object& root) {
    constexpr float far_edge = 0.34f, depth = 4, thickness = 0.24f;
    Object& desk = root.add_child("Desk", {0, desk_height, 0});
    MeshData top =
        solids::rounded_box({8, thickness, depth}, 0.1f).move({0, -thickness / 2, far_edge - depth / 2});
    // Faces pointing up take the light colour and upright ones the dark, which shades the rounded
    // edge between them.
    top.map_box(3).paint(
        [](const Vertex& vertex) { return blend(rgb(0xD98F5C), rgb(0xFFDDB0), vertex.normal.y); });
    add_model(desk, "Top", std::move(top), materials::matte({}, textures::wood()));

    MeshData things = mug().scale(0.88f).turn(Vec3{0, 35, 0}).move({1.0f, 0, -0.02f});
    things.append(notepad().turn(Vec3{0, -13, 0}).move({-0.98f, 0, -0.34f}));
    // Raised by 0.08 because it lies on the notepad, whose paper ends at 0.075.
    things.append(pencil().turn(Vec3{0, 20, 0}).move({-0.9f, 0.08f, -0.4f}));
    things.append(solids::rounded_box({0.5f, 0.08f, 0.5f}, 0.012f, 2)
                      .turn(Vec3{0, 16, 0})
                      .move({0.5f, 0.04f, -1.1f})
                      .paint(rgb(0xFFE77A)));
    things.append(solids::rounded_box({0.32f, 0.09f, 0.17f}, 0.04f)
                      .turn(Vec3{0, -24, 0})
                      .move({-0.6f, 0.045f, -1.35f})
                      .paint(rgb(0xFF9DB5)));
    things.append(paper_clip(palette::coral).turn(Vec3{0, 50, 0}).move({-0.12f, 0, -1.2f}));
    things.append(paper_clip(palette::sky).turn(Vec3{0, -20, 0}).move({0.05f, 0, -1.5f}));
    add_model(desk, "Things", std::move(things), make_material({.roughness = 0.2f, .softness = 0.6f}));
}

}  // namespace

void add_study(Object& root, Vec3 rug_place) {
    add_room(root);
    add_rug(root, rug_place);
    add_desk(root);
    const MaterialPtr soft = make_material({.softness = 1, .takes_shadow = false});
    // Both obstacles stand behind the basket, one on either side of it, near the wall.
    make_obstacle(add_model(root, "Plant", plant(), soft, {-2.7f, 0, 9.3f}));
    make_obstacle(add_model(root, "Books", book_pile(), soft, {2.75f, 0, 9.3f}));
    add_model(root, "Skirting", solids::rounded_box({14, 0.5f, 0.2f}, 0.07f).paint(cream), soft,
              {0, 0.22f, wall_distance - 0.04f});
}

}  // namespace games::papertoss
