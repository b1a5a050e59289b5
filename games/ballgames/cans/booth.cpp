/*
 * Builds the fairground booth from the back forwards: the curtain, the awning with its posts, the
 * string of lights and the counter, then unseen zones round the play space. Nearly all the shapes
 * are computed from formulas and painted per vertex. Only the curtain, the counter and the zones
 * have colliders; the rest is there to be looked at. The parts line up through the shared
 * distances below, so moving the eaves or the front carries the drapes, roof, posts and lights
 * along.
 */
#include "games/ballgames/cans/booth.hpp"

#include "games/ballgames/cans/sounds.hpp"
#include "games/common/throwing.hpp"

namespace games::cans {
namespace {

constexpr Colour cream = rgb(0xFFF6EA), red = rgb(0xFF4560);
// Depth grows away from the player, so the front is negative and the curtain positive.
constexpr float curtain_distance = 3, front = -2.5f, eaves = 8.6f, post_x = 3.62f;

/// A hanging cloth whose folds are painted on, since it is not lit.
MeshData pleats(Vec2 size, float folds, Colour crest, Colour hollow) {
    // The inner sine shifts the phase, so the folds are uneven in width. The same wave sets both
    // depth and colour: at 1 the cloth is furthest back and has the hollow colour, at -1 it is
    // nearest and has the crest colour.
    const auto wave = [folds](Vec2 uv) {
        return std::sin(tau * folds * uv.x + 1.1f * std::sin(uv.x * folds * 1.7f));
    };
    // Ten columns for each fold keep the curve smooth: 15 folds give 150 columns.
    return solids::surface({round_to_int(folds * 10), 10},
                           [&](Vec2 uv) { return Vec3((uv - 0.5f) * size, 0.1f * wave(uv)); })
        .paint([&](const Vertex& vertex) { return blend(crest, hollow, 0.5f + 0.5f * wave(vertex.uv)); });
}

void add_curtains(Object& root) {
    MeshData cloth = pleats({15, 18}, 15, rgb(0x8B68F0), rgb(0x6A48D2));
    // Full brightness within 2 of the middle fades to 0.62 at 8. Stretching x by 1.1 makes the
    // sides darken a little sooner than the top and bottom.
    cloth.occlude([](const Vertex& vertex) {
        return blend(1.0f, 0.62f, smooth_step(2, 8, glm::length(Vec2(vertex.position) * Vec2{1.1f, 1})));
    });
    Object& curtain =
        add_model(root, "Curtain", std::move(cloth), materials::matte(), {0, 3.6f, curtain_distance});
    // A box 4 thick centred 1.85 back has its front face at -0.15, just ahead of folds that reach
    // 0.1 forward. The depth behind that face helps to stop a fast ball.
    curtain.add<Collider>({.shape = shape::Box{{40, 60, 4}}, .centre = {0, 0, 1.85f}, .friction = 0});
    curtain.add<throwing::KnockSound>(thud_sound(), 35);

    // Drawn before the stars by its lower order, and set forward of the deepest fold so that the
    // cloth does not cut into it.
    add_sprite(curtain, "Spotlight",
               {.sprite = sprites::glow(),
                .size = Vec2{12},
                .order = -6,
                .colour = rgb(0xFFB98A, 0.5f),
                .additive = true},
               {0, -0.6f, -0.14f});
    // The fixed seed gives the same sky every time the booth is built.
    Random random(7);
    for (int i = 0; i < 34; ++i) {
        // Six stars to a row, with odd rows shifted by half a cell and each star nudged by up to
        // 0.3 of a cell. Star 7 is in column 1 of row 1, so before the nudge it lies at x (1 + 0.5
        // - 2.75) * 1.7 = -2.125 and y (1 - 2.9) * 2 = -3.8.
        const Vec2 place =
            (Vec2{i % 6, i / 6} + random.in_circle() * 0.3f + Vec2{i / 6 % 2 * 0.5f - 2.75f, -2.9f}) *
            Vec2{1.7f, 2};
        add_sprite(curtain, "Star",
                   {.sprite = kit::icon(kit::Icon::Star),
                    .size = Vec2{random.between(0.3f, 0.6f)},
                    .order = -5,
                    .colour = rgb(0xFFE27A, 0.8f)},
                   {place, -0.15f})
            .object()
            .set_local_euler({0, 0, random.between(-30, 30)});
    }
    for (const float side : {-1.0f, 1.0f})
        add_model(root, "Drape", pleats({3, 13}, 4, red, red.deeper(0.45f)), materials::unlit(),
                  {side * (post_x + 1.5f), eaves - 6.5f, front + 0.2f});
}

/// A barber's pole: two strands wound round each other.
MeshData post() {
    // Eight steps make a turn, so 66 steps wind 8.25 times. The pole runs from -3.5 up to 8.7,
    // just past the eaves at 8.6.
    constexpr float steps = 66, height = 12.2f;
    MeshData post;
    for (const Colour colour : {red, cream}) {
        std::vector<Vec3> strand;
        for (float step = 0; step <= steps; ++step) {
            // The strands are half a turn apart. Each is only 0.07 off the axis but 0.17 thick, so
            // they overlap and leave no gap down the middle.
            const Vec2 around = direction_at(step * 45 + (colour == red ? 0 : 180)) * 0.07f;
            strand.emplace_back(around.x, height * step / steps - 3.5f, around.y);
        }
        post.append(solids::tube(strand, 0.17f, 10).paint(colour));
    }
    return post;
}

/// One stripe of the roof, running down into its scallop.
MeshData awning_stripe(float width) {
    constexpr float valance = 0.16f;
    return solids::surface({8, 16}, [width](Vec2 uv) {
        const float across = std::sin((uv.x - 0.5f) * pi), bulge = std::cos((uv.x - 0.5f) * pi);
        const float up = fraction_between(valance, 1, uv.y);
        // The hem hangs lowest in the middle of the stripe. With a width of 0.92 it drops 0.2 +
        // 0.46 = 0.66 there and 0.2 at the sides, which gives the scallop.
        const float hem = (1 - fraction_between(0, valance, uv.y)) * (0.2f + bulge * width / 2);
        // The roof gets steeper towards the back: halfway along it has risen about 1.86 of its
        // 5.5.
        const float rise = 5.5f * up * (0.35f + 0.65f * up);
        return Vec3{across * width / 2, rise - hem, 3.2f * up - 0.14f * bulge};
    });
}

void add_awning(Object& root) {
    constexpr float stripe_width = 0.92f;
    MeshData awning;
    // Fifteen stripes centred on 0. The colour test compares with 0 because -7 % 2 is -1 in C++,
    // so a test for 1 would miss the odd stripes on the left.
    for (int i = -7; i <= 7; ++i)
        awning.append(awning_stripe(stripe_width)
                          .move({static_cast<float>(i) * stripe_width, 0, 0})
                          .paint(i % 2 == 0 ? red : cream));
    awning.append(solids::tube({{-7, 0.02f, -0.16f}, {7, 0.02f, -0.16f}}, 0.075f, 8).paint(palette::sun));
    // Casting no shadow, the roof and the posts do not darken what stands behind them.
    const MaterialPtr canvas =
        make_material({.roughness = 0.6f, .softness = 1, .casts_shadow = false, .takes_shadow = false});
    add_model(root, "Awning", std::move(awning), canvas, {0, eaves, front - 0.5f});
    for (const float side : {-1.0f, 1.0f}) add_model(root, "Post", post(), canvas, {side * post_x, 0, front});
}

void add_fairy_lights(Object& root) {
    constexpr int bulbs = 13;
    // Taking the absolute value of one full sine gives two equal swags. The wire is highest at t
    // 0, 0.5 and 1, and hangs 0.5 lower at 0.25 and 0.75.
    const auto along = [](float t) {
        return Vec3{blend(-post_x, post_x, t), eaves - 0.62f - 0.5f * std::abs(std::sin(tau * t)),
                    front - 0.25f};
    };
    std::vector<Vec3> wire;
    for (float t = 0; t <= 32; ++t) wire.push_back(along(t / 32));
    add_model(root, "Wire", solids::tube(wire, 0.02f, 5), materials::unlit(rgb(0x3A2A80)));

    const MeshPtr bulb = make_mesh(solids::sphere(0.11f, 12).scale({1, 1.25f, 1}));
    const MaterialPtr lit = materials::unlit();
    for (int i = 0; i < bulbs; ++i) {
        const Colour colour = palette::rainbow[i % 5].lighter(0.35f);
        // The half step centres each bulb in its share of the wire, so bulb 6 of 0 to 12 hangs
        // exactly at the middle.
        Object& lamp = add_model(root, "Bulb", bulb, lit,
                                 along((static_cast<float>(i) + 0.5f) / bulbs) - axis::up * 0.14f);
        // The bulbs share one mesh and one material, so the colour goes on the renderer; changing
        // the material would recolour them all.
        lamp.get<MeshRenderer>().tint = colour;
        add_sprite(lamp, "Halo",
                   {.sprite = sprites::glow(),
                    .size = Vec2{1.1f},
                    .colour = colour.with_alpha(0.6f),
                    .additive = true},
                   {0, 0, -0.15f});
    }
}

MeshData prize_duck() {
    // The body, tail and head are merged as fields so that they flow together without seams. The
    // box has to enclose them all: the head's top is at 0.66 + 0.23 = 0.89, under the limit of
    // 0.98. Beak, eyes and wings are added afterwards as meshes.
    MeshData duck = solids::blob({{-0.6f, -0.05f, -0.42f}, {0.62f, 0.98f, 0.42f}}, 0.05f, [](Vec3 p) {
                        const float body = field::merge(
                            field::ellipsoid(p, {0, 0.26f, 0}, {0.42f, 0.28f, 0.32f}),
                            field::limb(p, {0.25f, 0.3f, 0}, {0.46f, 0.5f, 0}, 0.15f, 0.05f), 0.1f);
                        return field::merge(body, field::sphere(p, {-0.2f, 0.66f, 0}, 0.23f), 0.08f);
                    }).paint(palette::sun);
    duck.append(solids::sphere(0.13f, 12).scale({1, 0.42f, 1}).move({-0.43f, 0.61f, 0}).paint(rgb(0xFF7A2B)));
    for (const float side : {-1.0f, 1.0f}) {
        duck.append(solids::sphere(0.036f, 8).move({-0.32f, 0.72f, side * 0.17f}).paint(palette::ink));
        duck.append(solids::sphere(0.2f, 12)
                        .scale({1.1f, 0.65f, 0.4f})
                        .move({0.05f, 0.3f, side * 0.28f})
                        .paint(palette::sun));
    }
    return duck;
}

void add_counter_top(Object& root) {
    constexpr float depth = 2.4f, thickness = 0.3f;
    Object& counter = root.add_child("Counter", ball_rest - axis::up * 0.08f);
    // It ends just beyond the ball, or a throw at the lowest shelves would graze its far edge.
    counter.add<Collider>(
        {.shape = shape::Box{{14, 1, depth}}, .centre = {0, -0.5f, 0.4f - depth / 2}, .friction = 0.05f});
    // The wood and the collider share a top at height 0, but the wood reaches 1.2 forward where
    // the collider stops at 0.4.
    MeshData top = solids::rounded_box({10, thickness, depth}, 0.12f).move({0, -thickness / 2, 0}).map_box(4);
    // Faces that point up get the light wood colour and upright sides the dark one.
    top.paint([](const Vertex& vertex) { return blend(rgb(0xD9884E), rgb(0xFFC98C), vertex.normal.y); });
    add_model(counter, "Top", std::move(top), materials::matte({}, textures::wood()));
    add_model(counter, "Front", solids::wall({8, 3}), materials::unlit({}, load_texture("cans/front")),
              {0, -1.5f - thickness / 2, 0.12f - depth / 2});

    MeshData things = solids::torus(0.3f, 0.085f, 28, 10).move({0, 0.08f, 0}).paint(palette::sky);
    things.append(prize_duck().scale(0.85f).turn(Vec3{0, -35, 0}).move({1.75f, 0, 0.1f}));
    // Each ticket lies 0.025 above the last, more than its own thickness of 0.02, so they never
    // share a surface.
    for (float i = 0; const Colour colour : {palette::mint, palette::sky, palette::coral}) {
        MeshData ticket = solids::rounded_box({0.85f, 0.02f, 0.45f}, 0.01f, 1).paint(colour);
        ticket.append(solids::flat(star_outline(5, 0.17f, 0.08f))
                          .turn(Vec3{90, 0, 0})
                          .move({0.16f, 0.013f, 0})
                          .paint(cream));
        // Moving the ticket 0.3 outwards before turning it makes it swing about a point near one
        // end, so the angles -50, -14 and 22 spread the three like a fan.
        things.append(ticket.move({0.3f, 0.012f + 0.025f * i, 0})
                          .turn(Vec3{0, -50 + 36 * i, 0})
                          .move({-1.45f, 0, -0.3f}));
        ++i;
    }
    add_model(counter, "Things", std::move(things), make_material({.roughness = 0.25f, .softness = 1}));
}

// A zone does nothing by itself: it is a trigger, and its tag tells whoever meets it which kind it
// is.
void add_zone(Object& root, const std::string& tag, Vec3 centre, Vec3 size) {
    Object& zone = root.add_child(tag, centre);
    zone.tag = tag;
    zone.add<Collider>({.shape = shape::Box{size}, .is_trigger = true});
}

}  // namespace

void add_booth(Object& root) {
    add_curtains(root);
    add_awning(root);
    add_fairy_lights(root);
    add_counter_top(root);
    // The top of this slab is at -14 + 10 = -4, which is also where the boundary zones begin, so
    // there is no gap in height between them.
    add_zone(root, "Resetter", {0, -14, 0}, {200, 20, 200});
    // This one covers z from -25 to -5, on the player's side. The pair below starts 8 out to the
    // left and right.
    add_zone(root, "boundaryCollider", {0, 20, -15}, {60, 48, 20});
    for (const float side : {-1.0f, 1.0f})
        add_zone(root, "boundaryCollider", {side * 18, 20, 0}, {20, 48, 10});
}

}  // namespace games::cans
