/*
 * Assembles the paintball game: manager, camera, light and studio first, then the throw settings
 * and the templates, and last the effects and controls, which work through the manager. Effects
 * hang on its events, so the manager knows nothing of them: a splash moves its paint to the wall
 * plane and sprays droplets, and a cleared wall twinkles and sounds a wipe. A colour number is an
 * index into the rainbow palette, and the materials, splash templates and item pictures are filled
 * in that same order, so they must change together.
 */
#include "games/presstoys/paintball/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/throwing.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/paintball/sounds.hpp"
#include "games/presstoys/paintball/studio.hpp"
#include "games/presstoys/paintball/throwball_manager.hpp"

namespace games::paintball {
namespace {

constexpr float ball_radius = 0.42f, camera_distance = 17;
// Each shape uses two cells of the sheet, its outline and, this many cells later, its gloss. Shape
// 2 therefore pairs cells 2 and 6.
constexpr int splash_shapes = 4;
/// Above any number of splashes.
constexpr int spray_order = 1'000'000;
/// Within a splash.
enum Order { edge_order, paint_order, gloss_order };

// Mesh and plain material are made once with the template and captured, so the balls share them.
// The manager later puts the picked colour on the first renderer below the ball and writes the
// colour number into the BallManager, so both have to be there once this function has run.
Template ball_template() {
    return {"Ball",
            [mesh = make_mesh(solids::sphere(ball_radius, 40)), plain = materials::gloss()](Object& ball) {
                ball.add<Body>();
                throwing::dress_ball(ball, ball_radius, mesh, plain);
                ball.add<BallManager>();
            }};
}

/// A run of paint that creeps down from the splash, with a bead at its end.
void add_drip(Object& paint, const Sprite& sheet, Colour colour, float splash_size) {
    Random& random = decoration_rng();
    // Lengths follow the size of the splash: at size 3 a drip runs down 0.9 to 1.86 units and
    // starts at most 0.48 to either side of the middle.
    const float width = random.between(0.055f, 0.1f), length = splash_size * random.between(0.3f, 0.62f);
    Object& drip = paint.add_child("Drip", {random.between(-0.16f, 0.16f) * splash_size, 0, 0});
    // The sprite is a tiny patch around one point of the sheet, used as plain paint. Its pivot is
    // on the top edge, so growing in height lengthens the run downwards and leaves its upper end
    // hidden in the blot.
    Object& run =
        add_sprite(drip, "Run",
                   {.sprite = sheet.part(Rect::around({0.125f, 0.75f}, Vec2{0.004f})).with_pivot({0.5f, 1}),
                    .size = {width, length},
                    .order = paint_order,
                    .colour = colour})
            .object();
    const Sprite drop = load_sprite("paintball/drop");
    Object& bead = drip.add_child("Bead");
    add_sprite(
        bead, "Paint",
        {.sprite = drop.cell(0, 2), .size = Vec2{width * 3.6f}, .order = paint_order, .colour = colour});
    add_sprite(bead, "Gloss", {.sprite = drop.cell(1, 2), .size = Vec2{width * 3.6f}, .order = gloss_order});
    // The run starts almost flat, and it and the bead share one tween, which keeps the bead at the
    // lower end. Halfway through the eased motion the run is 0.505 of its length and the bead has
    // gone 0.5. A different time or ease for one of them would pull them apart.
    run.set_local_scale({1, 0.01f, 1});
    const TweenDef creep{.seconds = random.between(2, 4.5f), .ease = Ease::OutQuad};
    scale_to(run, Vec3{1}, creep);
    move_local_to(bead, {0, -length, 0}, creep);
}

// Everything visible goes under the child named "Paint", which the splashed handler finds by that
// name and shifts to the wall plane. The SortingGroup stays on the root, where the manager sets
// its order, so the small orders in here matter within one splash and not between splashes.
Template splash_template(const Sprite& sheet, Colour colour) {
    return {
        "Splash", [sheet, colour](Object& splash) {
            Random& random = decoration_rng();
            splash.add<SortingGroup>();
            Object& paint = splash.add_child("Paint");
            const float size = random.between(2.9f, 3.8f);
            for (int drips = random.integer(2, 4); drips > 0; --drips) add_drip(paint, sheet, colour, size);

            const int shape = random.below(splash_shapes);
            const Sprite outline = sheet.cell(shape, splash_shapes, 2),
                         gloss = sheet.cell(shape + splash_shapes, splash_shapes, 2);
            // The random tilt is on the blot alone. The drips are its siblings, so they still hang
            // straight down.
            Object& blot = paint.add_child("Blot").set_local_euler({0, 0, random.between(-35, 35)});
            // A darker copy of the outline lies underneath, shifted by 0.02 and -0.035, and shows
            // as a thin rim on one side. The shift is inside the blot and so turns with it.
            add_sprite(
                blot, "Edge",
                {.sprite = outline, .size = Vec2{size}, .order = edge_order, .colour = colour.deeper(0.6f)},
                {0.02f, -0.035f, 0});
            add_sprite(blot, "Body",
                       {.sprite = outline, .size = Vec2{size}, .order = paint_order, .colour = colour});
            add_sprite(blot, "Gloss", {.sprite = gloss, .size = Vec2{size}, .order = gloss_order});
            // The blot bursts from 0.3 to full size in 0.22 seconds, while the drips, outside this
            // scaling, take 2 to 4.5 seconds to creep down.
            scale_to(blot.set_local_scale(0.3f), Vec3{1}, {.seconds = 0.22f, .ease = Ease::OutExpo});
        }};
}

// The handlers hold the particle systems by reference, so these have to live for as long as the
// events can be raised.
void add_effects(Object& root, ThrowballManager& manager) {
    auto& spray = root.add_child("Spray").add<Particles>({.sprites = {sprites::disc()},
                                                          .life = {0.35f, 0.8f},
                                                          .size = {0.06f, 0.2f},
                                                          .speed = {2.5f, 7},
                                                          .direction = -axis::forward,
                                                          .spread = 85,
                                                          .gravity = {0, -12, 0},
                                                          .drag = 1.5f,
                                                          .stretch = 0.02f,
                                                          .end_size = 0.5f,
                                                          .order = spray_order});
    manager.splashed.subscribe(spray, [&spray](Object& splash, int colour_number) {
        // A fast ball is some way into the wall by the time that it is seen to touch.
        const Vec3 on_wall{Vec2(splash.position()), wall_front};
        // x and y stay as they were at the contact and z becomes wall_front: a contact at {1.2, 4,
        // 0.1} gets its paint at {1.2, 4, -0.3}. The splash root itself does not move.
        splash.find("Paint")->set_position(on_wall);
        spray.emit_at(on_wall, 34, palette::rainbow[colour_number]);
    });

    ParticlesDef gleam = twinkles(0.6f);
    gleam.colours = {std::begin(palette::rainbow), std::end(palette::rainbow)};
    // The twinkles start anywhere on a flat area as large as the canvas and centred on it.
    gleam.area = Vec3(canvas_size, 0);
    gleam.flat = true;
    auto& clean = root.add_child("Gleam", {0, canvas_height, wall_front}).add<Particles>(gleam);
    // The wipe is synthesised once, here, and kept in the handler, so clearing the wall does no
    // synthesis.
    manager.wall_cleared.subscribe(clean, [&clean, wipe = wipe_sound()] {
        clean.emit(40);
        audio().play(wipe);
    });
}

void add_controls(Object& root, ThrowballManager& manager, const Sprite& sheet) {
    Object& hud = add_hud(root);
    manager.counttext = add_counter(hud, "Counter", sheet.cell(0, splash_shapes, 2));
    hud.find("Picture")->get<Image>().colour = palette::coral;
    // Both callbacks receive the item's number. Because the pictures are added in palette order,
    // that number is also the colour number that colorselection expects.
    ItemRowDef row{.name = "Colour",
                   .locks = ThrowballManager::locks,
                   .on_pick = with_item(manager, &ThrowballManager::colorselection),
                   .on_lock = with_item(manager, &ThrowballManager::splashpaintrewardedbutton)};
    for (const Colour colour : palette::rainbow)
        row.pictures.push_back(portrait([] { return solids::sphere(1); }, {.tint = colour, .gloss = 1}));
    // The manager's on_start writes to the counter and highlights this row, so both must be set
    // before it runs.
    manager.selectors = add_item_row(hud, std::move(row));
    // The offset adds the height of the item row, which keeps the button clear above it.
    kit::add_icon_button(hud, "Restart", {.anchor = anchor::bottom_right, .at = {-104, ItemRow::height + 80}},
                         kit::Icon::Restart, action(manager, &ThrowballManager::restartftn));
    throwing::add_flick_hint(hud, manager, "Flick the ball at the canvas", screen().height() * 0.66f);
}

}  // namespace

void build(Object& root) {
    auto& manager = root.add<ThrowballManager>();
    // The bottom margin is the height of the item row, so the row does not cover the part of the
    // scene that has to stay in view.
    manager.cameraForShooter = add_camera(root, {.target = {0, 3.45f, 0},
                                                 .pitch = 8,
                                                 .distance = camera_distance,
                                                 .keeps_in_view = {7.7f, 10.7f},
                                                 .bottom_margin = ItemRow::height});
    add_light(root, {.towards = {-0.42f, 0.66f, -0.62f}, .intensity = 1.06f, .reach = 9}, {0, 3, -3});
    add_studio(root);

    // Brisk enough, and lifted by just so much, that the paint lands about where the finger let go.
    manager.targetZ = camera_distance;
    manager.shotPowerMin = 13;
    manager.shotPowerMax = 19;
    manager.offsetY = 19;
    // The shot point is the centre of the ball, one radius above the stand: 2.15 + 0.42 = 2.57. A
    // larger ball_radius lifts it by itself.
    throwing::add_shot_point(root, manager, stand_top + axis::up * ball_radius, ball_radius);
    // Reads the shot point that the call above sets up, so it has to follow it. New balls then
    // appear exactly where the flick picks them up.
    manager.spawningpoint = manager.shotPoint;
    manager.ballPrefab = ball_template();
    manager.ballthrow = root.add<AudioSource>({.sound = throwing::whoosh_sound(900)});
    manager.SplashSound = root.add<AudioSource>({.sound = splat_sound()});

    const Sprite sheet = load_sprite("paintball/splashes");
    // One pass fills both lists, so material 3 and splash template 3 come from the same palette
    // entry.
    for (const Colour colour : palette::rainbow) {
        manager.colors.push_back(make_material({.colour = colour, .roughness = 0.12f, .softness = 0.7f}));
        manager.splashes.push_back(splash_template(sheet, colour));
    }
    add_effects(root, manager);
    add_controls(root, manager, sheet);
}

}  // namespace games::paintball
