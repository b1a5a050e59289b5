/*
 * Builds the basket around the middle of the rim, so the post, board, ring, net and trigger are
 * all placed by offsets from that point. What is seen and what the ball hits are mostly separate:
 * detailed meshes are drawn, while simple boxes, capsules and beads do the colliding. Knocks on
 * the board and the rim play a sound and punch the matching model. A ball in the trigger raises
 * `scored`, which stretches the net and plays the swish, and the GoalArea is handed back so that
 * the caller can show its count.
 */
#include "games/ballgames/basketball/hoop.hpp"

#include "games/ballgames/basketball/sounds.hpp"
#include "games/common/throwing.hpp"

namespace games::basketball {
namespace {

constexpr float rim_radius = GoalHoop::rim_radius;
constexpr float net_length = 1.7f, net_mouth = 0.66f;
constexpr int net_knots = 12;
/// From the middle of the rim.
constexpr float board_distance = 1.3f, post_distance = 2.9f;
const Vec2 board_size{5.4f, 3.6f};
constexpr float board_rise = 1.25f, board_thickness = 0.24f;

/// A point of the net, `depth` of the way down it.
Vec3 net_point(float degrees, float depth) {
    // The ease narrows the net fastest near the top. Halfway down it has done 0.75 of its work, so
    // the radius is about 0.76 and the height -0.85.
    const Vec2 around = direction_at(degrees) * blend(rim_radius, net_mouth, ease(Ease::OutQuad, depth));
    return {around.x, -depth * net_length, around.y};
}

MeshData net_mesh() {
    constexpr int rows = 5;
    constexpr float knot_angle = 360.0f / net_knots;
    MeshData net;
    for (float knot = 0; knot < net_knots; ++knot) {
        // Two cords leave each knot, twisting opposite ways by half a knot a row. On row 1 the
        // right-hand cord of knot 0 meets the left-hand cord of knot 1, both at 0.5, and such
        // crossings make the diamonds.
        for (const float twist : {-0.5f, 0.5f}) {
            std::vector<Vec3> cord;
            // The row is a float so that row / rows gives 0, 0.2 and so on up to 1, not a
            // whole-number division.
            for (float row = 0; row <= rows; ++row)
                cord.push_back(net_point((knot + row * twist) * knot_angle, row / rows));
            net.append(solids::tube(cord, 0.028f, 5));
        }
    }
    return net.paint([](const Vertex& vertex) {
        return vertex.position.y < -0.9f * net_length ? palette::coral : palette::white;
    });
}

/// Dead cords funnel the ball down, and keep one that falls short from reaching the trigger.
Object& add_net(Object& basket) {
    // These colliders run straight down, without the twist of the drawn cords. At the bottom they
    // stand about 0.34 apart, far too close for a ball 1 across to slip out sideways, while the
    // mouth is still 1.32 wide.
    for (float knot = 0; knot < net_knots; ++knot) {
        const Vec3 top = net_point(knot * 360 / net_knots, 0.05f),
                   bottom = net_point(knot * 360 / net_knots, 1);
        // The capsule's long axis is its own up, so the child is turned to lay that axis along the
        // cord.
        basket.add_child("Cord", (top + bottom) / 2.0f)
            .set_local_rotation(rotation_between(axis::up, unit(top - bottom)))
            .add<Collider>({.shape = shape::Capsule{0.03f, glm::distance(top, bottom)}, .friction = 0.02f});
    }
    // The cords are children of the basket and not of this model, so punching the returned net
    // leaves the colliders as they are.
    return add_model(basket, "Net", net_mesh(), materials::silicone());
}

// The hole's corner radius shrinks by the same width as its sides, which keeps the border even
// round the corners, so the radius must be larger than the width. A bevel of 0.45 of the thinner
// side leaves a flat strip between the two edges.
MeshData frame(Vec2 size, float radius, float width, float depth) {
    return solids::extrude(rounded_outline(size, radius, 6),
                           {.depth = depth,
                            .bevel = std::min(width, depth) * 0.45f,
                            .bevel_steps = 3,
                            .holes = {rounded_outline(size - 2 * width, radius - width, 6)}});
}

void add_board(Object& basket) {
    // Half the thickness is added so that the front face, not the middle, lies at board_distance
    // from the rim's centre.
    Object& board = basket.add_child("Board", {0, board_rise, board_distance + board_thickness / 2});
    board.add<Collider>(
        {.shape = shape::Box{{board_size, board_thickness}}, .friction = 0.2f, .bounce = 0.3f});
    Object& look = add_model(board, "Face", solids::flat(rounded_outline(board_size - 0.2f, 0.6f)),
                             materials::matte({}, load_texture("basketball/board")));
    MeshData trim = frame(board_size, 0.7f, 0.24f, 0.34f).paint(palette::coral);
    trim.append(frame({2.1f, 1.55f}, 0.3f, 0.15f, 0.12f).move({0, -0.4f, -0.04f}).paint(palette::sky));
    add_model(look, "Trim", std::move(trim), make_material({.roughness = 0.16f, .softness = 1}));
    look.get<MeshRenderer>().material->casts_shadow = true;
    // Only the picture and the trim under it are punched; the collider is on the parent and keeps
    // its size.
    board.add<throwing::KnockSound>(board_sound(), 6).knocked.subscribe(look, [&look](float strength) {
        punch_scale(look, Vec3{0.02f * strength}, 0.3f);
    });
}

void add_post(Object& basket, float rim_height) {
    constexpr float pad_height = 2.7f;
    // The basket's origin is at rim height, so the ground lies that far below it: -5.9 for a rim
    // at 5.9.
    const float floor = -rim_height;
    const std::vector<Vec3> neck{{0, floor, post_distance},
                                 {0, -2, post_distance},
                                 {0, -0.6f, post_distance},
                                 {0, 0.6f, post_distance - 0.3f},
                                 {0, 1.1f, board_distance + 0.5f}};
    MeshData post = solids::tube(smooth_path(neck, 4), 0.2f, 14).paint(rgb(0xF3EEFF));
    post.append(solids::cylinder(0.42f, pad_height, 0.18f, 24)
                    .move({0, floor + pad_height / 2, post_distance})
                    .paint(palette::violet));
    // The bands are 0.015 wider in radius than the pad, so they show on its surface.
    for (const float height : {0.75f, 2.0f})
        post.append(solids::cylinder(0.435f, 0.24f, 0.04f, 24)
                        .move({0, floor + height, post_distance})
                        .paint(palette::sun));
    post.append(solids::rounded_box({1.5f, 0.3f, 1.5f}, 0.14f)
                    .move({0, floor + 0.15f, post_distance})
                    .paint(palette::violet));
    Object& model = add_model(basket, "Post", std::move(post.occlude_base(0.4f)), materials::silicone());
    // One upright capsule serves the post, centred halfway between the ground and the rim.
    model.add<Collider>(
        {.shape = shape::Capsule{0.4f, rim_height}, .centre = {0, floor / 2, post_distance}, .bounce = 0.3f});
}

void add_rim(Object& basket) {
    MeshData ring = solids::torus(rim_radius, 0.095f, 48, 10);
    ring.append(solids::rounded_box({0.7f, 0.5f, 0.3f}, 0.08f).move({0, -0.18f, board_distance - 0.1f}));
    Object& look = add_model(basket, "Rim", std::move(ring), materials::silicone(rgb(0xFF7A22)));

    // The hoop's own space faces the other way, so it is turned round and then shifted by the
    // turned rim_centre. That centre becomes (-0.088, 2.874, -1.109), and the opposite offset
    // brings the ring of beads exactly onto the basket's origin.
    const Quat facing_player = euler(0, 180, 0);
    Object& hoop =
        basket.add_child("Hoop", -(facing_player * GoalHoop::rim_centre)).set_local_rotation(facing_player);
    // Must be set before on_start runs, since that copies the value into each bead.
    hoop.add<GoalHoop>().bounce = 0.4f;
    hoop.add<throwing::KnockSound>(rim_sound(), 6).knocked.subscribe(look, [&look](float strength) {
        punch_scale(look, Vec3{0.05f, 0.3f, 0.05f} * strength);
    });
}

}  // namespace

GoalArea& add_hoop(Object& root, Vec3 rim_position) {
    Object& basket = root.add_child("Basket", rim_position);
    add_post(basket, rim_position.y);
    add_board(basket);
    add_rim(basket);
    Object& net = add_net(basket);

    // A little over halfway down the net. A ball lying level with the rim reaches only 0.5 below
    // it, so it does not count.
    Object& trigger = basket.add_child("GoalArea", {0, -0.95f, 0});
    trigger.add<Collider>({.shape = shape::Cylinder{0.3f, 0.1f}, .is_trigger = true});
    auto& goal = trigger.add<GoalArea>();
    // The burst does not play on enable; it waits for the play() call in GoalArea.
    goal.psStar =
        basket.add_child("Stars", {0, -0.3f, -1.2f})
            .add<Particles>({.sprites = {kit::icon(kit::Icon::Star)},
                             .colours = {palette::sun, palette::sun, palette::white, palette::orange},
                             .burst = 22,
                             .plays_on_enable = false,
                             .life = {0.7f, 1.2f},
                             .size = {0.35f, 0.8f},
                             .speed = {4, 10},
                             .spread = 110,
                             .flat = true,
                             .gravity = {0, -5, 0},
                             .drag = 2.6f,
                             .spin = {60, 260},
                             .end_size = 0.5f});
    // The swish is made once, here, and kept by the handler for every later goal.
    goal.scored.subscribe(net, [&net, swish = swish_sound()] {
        punch_scale(net, {-0.1f, 0.4f, -0.1f}, 0.8f);
        audio().play(swish);
    });
    return goal;
}

}  // namespace games::basketball
