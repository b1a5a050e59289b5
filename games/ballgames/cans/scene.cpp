/*
 * Builds the whole game under one root: camera, light and booth, then the controller and what it
 * needs to run. The helpers that take the controller fill its public fields, and those for
 * throwing and controls also subscribe to its events, so the parts meet in that one object. The
 * can material is made before the levels, because their templates share it and the design buttons
 * later change its texture.
 */
#include "games/ballgames/cans/scene.hpp"

#include "games/ballgames/cans/booth.hpp"
#include "games/ballgames/cans/can_game_controller.hpp"
#include "games/ballgames/cans/pieces.hpp"
#include "games/ballgames/cans/sounds.hpp"
#include "games/ballgames/cans/stacks.hpp"
#include "games/common/hud.hpp"
#include "games/common/throwing.hpp"
#include "games/common/view.hpp"

namespace games::cans {
namespace {

constexpr float ball_radius = 0.48f, ball_mass = 3;
/// Every throw reaches the cans in this time, however far off it is aimed.
constexpr float flight_seconds = 0.3f;
// The position in this list is the design's number in `alltextures`, `offsetvalue` and the row of
// pictures, and the one passed to `selecttexture`.
constexpr const char* designs[] = {"tomato", "lemon", "sardine", "peas", "starlight"};

// Two cream panels joined by a seam of red stitches.
constexpr std::string_view stitched_leather = R"(
void paint(inout Surface s) {
    vec3 p = normalize(v_local);
    float side = p.y - 0.85 * (p.x * p.x - p.z * p.z);
    float across = abs(side) / length(vec2(1.0, 1.2 * length(p.xz)));
    float along = atan(p.z, p.x) * 30.0 + across * 40.0;
    float stitch = smoothstep(0.085, 0.07, across) * smoothstep(-0.2, 0.3, sin(along));
    s.colour = mix(s.colour, vec3(1.0, 0.25, 0.36), max(stitch, smoothstep(0.016, 0.008, across)));
    s.occlusion *= mix(0.88, 1.0, smoothstep(0.0, 0.12, across));
})";

/// The ball flies true to the aim, and has weight only once it has hit something.
class FallsAfterImpact : public Behaviour {
public:
    // Under the heavy gravity of 40, a ball with weight would sink 0.5 * 40 * 0.3 * 0.3 = 1.8
    // units on its way to the cans.
    void on_contact(const Contact&) override { object().get<Body>().uses_gravity = true; }
};

/// Shows the sight only while a finger aims.
class Sight : public Behaviour {
public:
    void on_late_frame() override {
        // The sprite must stay the target's first child. Switching the sprite and not the target
        // leaves `ballTarget` and this behaviour active.
        object().child(0).set_active(input().pointer_held() && !CanGameController::IsPointerOverUIObject());
    }
};

// The mesh and the leather are made once and shared by the balls of this template. A ball's
// trigger, a little wider than the ball, sets off the cans' hit sound, while its contacts bring
// the next ball and set off bombs.
Template ball_template() {
    const MaterialPtr leather = make_material(
        {.colour = rgb(0xFFF9EE), .roughness = 0.3f, .softness = 1, .surface_code = stitched_leather});
    return {
        "Ball", [mesh = make_mesh(solids::sphere(ball_radius, 40)), leather](Object& ball) {
            ball.tag = "ball";
            ball.add<Body>(
                {.mass = ball_mass, .uses_gravity = false, .max_angular_speed = 20, .is_continuous = true});
            throwing::dress_ball(ball, ball_radius, mesh, leather).object().set_local_euler({35, 20, 50});
            // The cans hear the ball through this.
            ball.add<Collider>({.shape = shape::Sphere{ball_radius + 0.05f}, .is_trigger = true});
            ball.add<FallsAfterImpact>();
            ball.add<BallScript>();
        }};
}

void add_throwing(Object& root, CanGameController& game) {
    game.parentObj = root.add_child("Balls");
    // The controller reads the place of this marker when it starts. The radius is added so that a
    // ball there rests on the counter: 1.1 + 0.48 = 1.58.
    game.ball = root.add_child("BallSpot", ball_rest + axis::up * ball_radius);
    game.ballPrefab = ball_template();
    // This is 3 / 0.3 = 10. From z -8 to 0 the impulse is then 80, the speed 80 / 3 = 26.7, and in
    // 0.3 s the ball covers the 8 units.
    game.ballforce = ball_mass / flight_seconds;
    game.ball_thrown.subscribe([](Object& ball) {
        throwing::let_loose(ball);
        // The spin is about 14.3 in all, within the body's limit of 20.
        ball.get<Body>().angular_velocity = {14, 0, 3};
    });

    Object& target = root.add_child("Target");
    game.ballTarget = target;
    target.add<Sight>();
    // At z -0.7 the sight is clear of the standing cans, whose radius brings their fronts to z
    // -0.5.
    Object& sight =
        add_sprite(target, "Sight", {.sprite = load_sprite("cans/sight"), .size = Vec2{1.7f}, .order = 20},
                   {0, 0.08f, -0.7f})
            .object();
    sight.set_active(false);
    kit::pop_in_when_shown(sight, 1.6f);
    sight.add<AudioSource>({.sound = kit::tap_sound(), .volume = 0.5f, .plays_on_enable = true});
}

void add_sounds(Object& root, CanGameController& game) {
    game.blastSound = root.add<AudioSource>({.sound = blast_sound()});
    game.ballThrowSound = root.add<AudioSource>({.sound = throwing::whoosh_sound(750)});
    // These two sources have no sound of their own, since the cans pass one to `play_once`.
    game.canHittingSound = root.add<AudioSource>({.volume = 0.7f});
    game.canDroppingSound = root.add<AudioSource>({.volume = 0.45f});
    game.hittingSound = hit_sound();
    game.droppingSound = drop_sound();
}

/// The row of can designs, and the level counter, whose can is of the design in use.
void add_designs(Object& hud, CanGameController& game) {
    ItemRowDef row{.name = "Design",
                   .locks = CanGameController::locks,
                   .on_pick = with_item(game, &CanGameController::selecttexture),
                   .on_lock = with_item(game, &CanGameController::canhittexturesrewardedbutton)};
    for (const char* design : designs) {
        game.alltextures.push_back(load_texture(fmt::format("cans/{}", design), {.repeats = true}));
        game.offsetvalue.push_back(0.25f);  // a label has its picture twice, a quarter in from each end
        row.pictures.push_back(can_picture(game.alltextures.back()));
    }
    // The text must be a number, since the controller reads it back to add one. The first picture
    // is taken here, before `row` is moved away.
    game.levelNo = add_counter(hud, "LevelNumber", row.pictures.front(), top_centre, "1");
    row.chosen_picture = counter_picture(*game.levelNo);
    game.selectors = add_item_row(hud, std::move(row));
    game.texturepanel = game.selectors->object();
    game.texturepanel->set_active(false);
    kit::pop_in_when_shown(*game.texturepanel, 0.9f);
    kit::add_icon_button(hud, "Designs", {.anchor = anchor::bottom_left, .at = {104, ItemRow::height + 70}},
                         kit::Icon::Palette, action(game, &CanGameController::openpanel));
}

void add_controls(Object& root, CanGameController& game) {
    Object& hud = add_hud(root);
    add_designs(hud, game);
    add_hint(hud, {.caption = "Touch to aim, let go to throw",
                   .at = {0.54f, 0.44f},
                   .caption_height = screen().height() * 0.68f});
    Object& confetti = add_confetti(hud);
    game.level_cleared.subscribe(confetti, [&confetti] { celebrate(confetti); });
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.target = {0, 2.75f, 0}, .pitch = 8, .distance = 20, .keeps_in_view = {8.6f, 13.8f}});
    add_light(root,
              {.towards = {-0.3f, 0.5f, -0.81f}, .intensity = 1.12f, .reach = 9, .shadow_softness = 0.022f},
              {0, 2.5f, -2});
    add_booth(root);
    // `CanScript::blast` finds this by name and puts its effects under it.
    root.add_child("ManagerHit");

    auto& game = root.add<CanGameController>();
    root.add<CanGameUI>();
    game.canmat = make_material({.roughness = 0.2f, .softness = 0.8f});
    game.levelsParent = root.add_child("Levels");
    game.allLevels = level_templates(game.canmat);
    add_throwing(root, game);
    add_sounds(root, game);
    add_controls(root, game);
}

}  // namespace games::cans
