/*
 * Models the kitchen in code: the board with its unseen walls, the knife, the table with its
 * props, and the bowl that gathers finished slices. The meshes share one set of heights, with the
 * board's top at y = 0 and the table at `table_height` below it. After building, the part that
 * moves by itself is `SaladBowl::take`, which copies a slice, makes the copy hop into the bowl and
 * clears away the oldest piece once there are too many.
 */
#include "games/cuttoys/vegetables/kitchen.hpp"

#include "games/common/polish.hpp"

namespace games::vegetables {
namespace {

constexpr float table_height = -0.2f;
constexpr Vec2 board_size{4.3f, 2.2f};
constexpr float board_middle = -0.45f;
constexpr float bowl_radius = 0.88f, bowl_height = 0.62f;
constexpr int slices_in_bowl = 20;
constexpr float hop_seconds = 0.55f, hop_height = 1.3f, size_in_bowl = 0.72f;

MeshData board_mesh() {
    // The hole is placed on the outline while that is still centred, at x = 2.15 - 0.36 = 1.79;
    // the later move carries it along with the board.
    const Outline hole = transformed(circle_outline(0.13f, 20), {1, 1}, {board_size.x / 2 - 0.36f, 0});
    MeshData board = solids::extrude(rounded_outline(board_size, 0.42f),
                                     {.depth = -table_height, .bevel = 0.06f, .holes = {hole}});
    // The turn lays the extrusion flat. The slab is 0.2 thick, so lowering its middle by 0.1 puts
    // its top at y = 0 and its underside on the table.
    return board.turn(Vec3{90, 0, 0}).move({board_middle, table_height / 2, 0}).occlude_base(0.16f);
}

MeshData tomato(Vec3 place, float radius, Colour colour) {
    MeshData fruit = solids::sphere(1, 24).scale({1, 0.86f, 1}).paint(colour).occlude_base(0.7f);
    for (int i = 0; i < 5; ++i) {
        fruit.append(solids::sphere(1, 8)
                         .scale({0.3f, 0.06f, 0.1f})
                         .move({0.24f, 0.87f, 0})
                         .turn(Vec3{0, 72 * i, -7})
                         .paint(rgb(0x3FB84E)));
    }
    fruit.append(solids::capsule(0.06f, 0.36f, 8).move({0, 0.95f, 0}).paint(rgb(0x3FB84E)));
    // The fruit is built with radius 1 and squashed to 0.86, so this lift stands it on y = 0.
    // Scaling comes after the lift and before the move, so a tomato of any radius still rests on
    // the table.
    return fruit.move({0, 0.86f, 0}).scale(radius).move(place);
}

MeshData basil(Vec3 place, float turn) {
    MeshData sprig;
    for (const float angle : {-60.0f, 0.0f, 60.0f}) {
        // A leaf reaches 0.2 to either side and moves out by 0.19, so its inner end stays at the
        // middle of the sprig when the turn swings it round.
        sprig.append(solids::sphere(1, 14)
                         .scale({0.2f, 0.03f, 0.1f})
                         .move({0.19f, 0.03f, 0})
                         .turn(Vec3{0, turn + angle, 10}));
    }
    return sprig.paint(rgb(0x45C25A)).move(place);
}

MeshData pepper_mill(Vec3 place) {
    const std::vector<Vec2> profile{{0, 0},         {0.22f, 0.01f}, {0.24f, 0.1f},
                                    {0.15f, 0.42f}, {0.2f, 0.66f},  {0.13f, 0.74f},
                                    {0.21f, 0.88f}, {0.15f, 1.02f}, {0, 1.05f}};
    return solids::lathe(smooth_path(profile, 3), 24)
        .paint(palette::sun)
        .occlude_base(0.2f)
        .append(solids::sphere(0.06f, 12).move({0, 1.08f, 0}))
        .move(place);
}

MeshData bowl_mesh() {
    const std::vector<Vec2> profile{{0.4f, 0},      {0.5f, 0.1f},   {0.85f, 0.5f}, {1, 0.95f},
                                    {0.96f, 1.02f}, {0.91f, 0.95f}, {0.8f, 0.6f}};
    // The profile climbs the outside from the foot, turns over at the rim and comes down inside,
    // so a split along it leaves the outside coral and the inside white.
    MeshData bowl = solids::lathe(smooth_path(profile, 4), 40).paint([](const Vertex& vertex) {
        return vertex.uv.y > 0.55f ? palette::white : palette::coral;
    });
    return bowl.scale({bowl_radius, bowl_height, bowl_radius}).occlude_base(0.3f);
}

MeshData lettuce() {
    const MeshData leaf =
        solids::surface({30, 5}, [](Vec2 uv) {
            // A leaf fans from 150 to 30 degrees and reaches 0.52 in the middle but 0.36 at its
            // sides. Its height grows with the square of the way out, so it lies flat at the root
            // and curls up at the ruffled rim.
            const Vec2 fan = direction_at(150 - 120 * uv.x) * uv.y * (0.36f + 0.16f * std::sin(uv.x * pi));
            return Vec3{fan.x, uv.y * uv.y * (0.16f + 0.022f * std::sin(uv.x * 19)), fan.y};
        }).paint([](const Vertex& vertex) { return blend(rgb(0xE0F5A0), rgb(0x58C846), vertex.uv.y); });
    MeshData leaves = solids::cylinder(0.7f, 0.02f).paint(rgb(0x8ED45C));
    // The first seven leaves make an outer ring, 51 degrees apart; the other four start at the
    // middle, a little higher and 90 degrees apart.
    for (int i = 0; i < 11; ++i)
        leaves.append(MeshData(leaf)
                          .move({0, i < 7 ? 0.03f : 0.07f, i < 7 ? 0.27f : 0})
                          .turn(Vec3{0, i * (i < 7 ? 51 : 90), 5}));
    return leaves.move({0, 0.4f, 0});
}

}  // namespace

Object& add_board(Object& root) {
    Object& board = root.add_child("Board");
    MeshData mesh = board_mesh();
    // The picture is laid on from above: x from -2.6 to 1.7 and z from -1.1 to 1.1 each become 0
    // to 1.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = Vec2{vertex.position.x - board_middle, vertex.position.z} / board_size + 0.5f;
    const MaterialPtr wood = materials::matte({}, load_texture("vegetables/board"));
    wood->casts_shadow = true;
    add_model(board, "Wood", std::move(mesh), wood);

    // Unseen walls on the juice groove keep the slices aboard.
    Object& edges = board.add_child("Edges", {board_middle, 0, 0});
    // This floor is 2 thick about y = -1, so its top is level with the board's.
    edges.add<Collider>({.shape = shape::Box{{8, 2, 6}}, .centre = {0, -1, 0}, .friction = 0.9f});
    for (const float side : {-1.0f, 1.0f}) {
        // The wall is 1 thick about z = 1.55, so its inner face is at 1.05, just inside the
        // board's edge at 1.1. The end walls are set in by the same 0.05.
        edges.add<Collider>({.shape = shape::Box{{8, 4, 1}},
                             .centre = {0, 0, side * (board_size.y / 2 + 0.45f)},
                             .friction = 0});
        edges.add<Collider>({.shape = shape::Box{{1, 4, 6}},
                             .centre = {side * (board_size.x / 2 + 0.45f), 0, 0},
                             .friction = 0});
    }
    return board;
}

Object& add_knife(Object& root) {
    const Outline profile =
        round_corners(svg_outline("M-92-33C-70-6-35 0 0 0H58V-40H-40C-60-40-78-38-92-33Z"), 3, 3);
    MeshData blade = solids::extrude(transformed(profile, Vec2{0.01f}),
                                     {.depth = 0.026f, .bevel = 0.008f, .bevel_steps = 2});
    // The outline is 40 units high and shrinks to 0.4, so the blend runs from the cutting edge
    // right up to the back of the blade.
    blade.paint(
        [](const Vertex& vertex) { return blend(palette::white, rgb(0x8FA4D8), vertex.position.y / 0.4f); });
    blade.append(
        solids::rounded_box({0.1f, 0.24f, 0.12f}, 0.04f).move({0.6f, 0.29f, 0}).paint(rgb(0xD5DFF5)));
    MeshData handle =
        solids::rounded_box({0.8f, 0.21f, 0.14f}, 0.065f).move({1.02f, 0.3f, 0}).paint(rgb(0x3F63D8));
    // The rivets are 0.15 long in a handle 0.14 thick, so they stand out slightly on both sides.
    for (const float x : {0.8f, 1.02f, 1.24f})
        handle.append(solids::cylinder(0.028f, 0.15f, 0.008f, 12).turn(Vec3{90, 0, 0}).move({x, 0.3f, 0}));
    // The knife is modelled along x and then turned to lie along z. The handle is its child, so a
    // clip that moves the blade moves both.
    Object& knife = add_model(root, "Knife", blade.turn(Vec3{0, -90, 0}), polished_metal());
    add_model(knife, "Handle", handle.turn(Vec3{0, -90, 0}), materials::gloss());
    return knife;
}

void add_table(Object& root) {
    const MaterialPtr cloth = materials::matte({}, load_texture("vegetables/cloth", {.repeats = true}));
    add_model(root, "Table", solids::ground({40, 40}).map_box(0.8f).turn(Vec3{0, 14, 0}), cloth,
              {0, table_height, 0});
    MeshData props = tomato({0.55f, 0, -1.52f}, 0.27f, rgb(0xFF4438));
    props.append(tomato({1.05f, 0, -1.62f}, 0.19f, palette::orange)).append(basil({0.1f, 0, -1.5f}, 170));
    props.append(tomato({-0.1f, 0, 1.65f}, 0.2f, rgb(0xFF4438))).append(basil({-3.4f, 0, 0.2f}, 230));
    add_model(root, "Props", props.append(pepper_mill({-3.55f, 0, 0.85f})), materials::gloss(),
              {0, table_height, 0});
}

SaladBowl& add_salad_bowl(Object& root) {
    const Vec3 place{-2.35f, table_height, 2.1f};
    add_model(root, "Bowl", bowl_mesh().append(lettuce()), materials::gloss(), place);
    // The pieces hang under an object of their own, apart from the bowl's mesh, because `take`
    // counts its children and destroys the first.
    return root.add_child("Salad", place).add<SaladBowl>();
}

void SaladBowl::take(const Object& slice, float delay) {
    const auto& look = slice.get<MeshRenderer>();
    // The copy has to hold its own look and pose, since the game destroys the vegetable right
    // after announcing that it is finished.
    Object& likeness = add_model(object(), "Piece", look.mesh, look.material);
    likeness.set_position(slice.position()).set_rotation(slice.rotation());

    // They fill it along a spiral, and each lies tilted on its neighbours.
    const auto turn = static_cast<float>(taken_++ % slices_in_bowl);
    // The square root spreads the pieces evenly over the area instead of crowding the middle: of
    // 20 places the first lies at 0.16 of the way out and the last at 0.99.
    const float out = std::sqrt((turn + 0.5f) / slices_in_bowl);
    const Vec2 spot = direction_at(137.5f * turn) * out * bowl_radius * 0.6f;
    // The heap is highest in the middle, about 0.8 at the first place, and falls to about the
    // bowl's own height at the last.
    const Vec3 from = likeness.local_position(), to{spot.x, bowl_height + 0.22f * (1 - out), spot.y};
    const Quat lying = euler(0, decoration_rng().between(-60, 60), decoration_rng().between(55, 80));
    const auto land = [this] {
        slice_landed.raise();
        // New pieces go to the end, so child 0 is the oldest. With 20 lying there and 11 on their
        // way there are 31 children, and the eleven landings bring them back to 20.
        if (object().child_count() > slices_in_bowl) destroy(object().child(0));
    };
    tween(likeness, {.seconds = hop_seconds, .ease = Ease::Linear, .delay = delay, .then = land},
          [&likeness, from, to, lying, upright = likeness.local_rotation()](float t) {
              // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the hop rises
              // `hop_height` above the straight path. The tween is linear because this formula
              // already shapes the rise and fall.
              likeness.set_local_position(blend(from, to, t) + axis::up * hop_height * 4.0f * t * (1 - t))
                  .set_local_rotation(blend(upright, lying, t))
                  .set_local_scale(blend(1.0f, size_in_bowl, t));
          });
}

}  // namespace games::vegetables
