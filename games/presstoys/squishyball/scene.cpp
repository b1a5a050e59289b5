/*
 * Assembles the toy: a ball of soft cells in a net, a thumb wheel below it, loose beads and a row
 * of colour buttons. The manager is added first and then filled with references to what the other
 * functions make, so the order in build matters: the skin material comes before add_ball, and the
 * ball before add_handle. Afterwards the parts work together through the manager's events:
 * squeezes, releases and colours reach Wobble, and the wheel takes its tint from the same choice
 * of colour.
 */
#include "games/presstoys/squishyball/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/squishyball/models.hpp"
#include "games/presstoys/squishyball/sounds.hpp"
#include "games/presstoys/squishyball/squishy_manager.hpp"

namespace games::squishyball {
namespace {

/// The manager measures from the plane z = 0, so this sets the weights that the cells are given.
constexpr float ball_depth = ball_radius + 13;
// One radius behind the ball's centre, 29 + 16 = 45, so that the ball touches the table.
constexpr float table_depth = ball_depth + ball_radius;
constexpr float wheel_radius = 8.5f, wheel_height = 3.4f;

struct Gel {
    Colour skin, filling;
};

// A gel's place here is its colour number, which also indexes the manager's matcolors and the
// buttons, so all three must keep one order.
constexpr Gel gels[] = {
    {rgb(0x9A55F5), rgb(0xFF7AC4)}, {rgb(0xFF4D6D), rgb(0xFFD04A)}, {rgb(0x229FF5), rgb(0x7DFFDA)},
    {rgb(0x2FC464), rgb(0xEEFF55)}, {rgb(0xFF8624), rgb(0xFFF08A)}, {rgb(0xFF72BE), rgb(0xFFE9F2)},
    {rgb(0x17BFC0), rgb(0xC9A8FF)}, {rgb(0xFFC926), rgb(0xFF6A5C)}, {rgb(0x4A4FDB), rgb(0x52E0FF)},
    {rgb(0xC92C86), rgb(0xFF9E5C)},
};

/// The whole ball spreads under the finger, gives way a little, and wobbles back.
class Wobble : public Behaviour {
public:
    // Called in every frame of a squeeze. A goal with a z of 0 means the ball was free until now,
    // so the squish plays once per squeeze. Offsets are in radii: a finger 8 to the right of the
    // centre gives an x of 0.5.
    void press(Vec3 point) {
        if (goal_.z == 0) audio().play(squish_);
        goal_ = Vec3((Vec2(point) - Vec2(object().position())) / ball_radius, 1);
    }
    void release() {
        audio().play(slurp_);
        goal_ = {};
    }
    // Kicks the speed but leaves the goal alone, so the ball jiggles and settles where it was.
    void nudge() { speed_.z += 0.35f; }

    // A damped spring, stepped once a frame and not scaled by time. Settled at a pose z of 1, the
    // ball is 1.035 times as wide, 1.021 times as high and 0.965 times as deep; an x of 0.5 leans
    // it by 3.5 degrees.
    void on_late_frame() override {
        constexpr float stiffness = 0.13f, damping = 0.86f, spread = 0.035f, lean = 7, rest = 1e-8f;
        speed_ = (speed_ + (goal_ - pose_) * stiffness) * damping;
        // Below a speed of 0.0001 the transform is left as it is. The goal still feeds the speed,
        // so a press or release wakes the spring.
        if (squared_length(speed_) < rest) return;
        pose_ += speed_;
        object().set_local_scale(1.0f + Vec3{spread, spread * 0.6f, -spread} * pose_.z);
        object().set_local_euler(Vec3{pose_.y, -pose_.x, 0} * lean);
    }

private:
    /// Where it is pressed in x and y, and how hard in z.
    Vec3 goal_, pose_, speed_;
    Sound squish_ = squish_sound(), slurp_ = slurp_sound();
};

/// Keeps the thumb wheel in step with the ball, and ticks while a finger turns it.
class FollowBall : public Behaviour {
public:
    explicit FollowBall(Object& ball) : ball_(ball) {}

    void on_late_frame() override {
        constexpr float gearing = 3, notch_degrees = 4, fastest_idle_turn = 0.5f;
        const float angle = ball_->local_euler().z;
        const float turn = std::abs(angle_difference(std::exchange(angle_, angle), angle));
        // The gearing is a whole number, so when the ball's angle wraps by 360 degrees the wheel
        // jumps by three full turns, which does not show.
        object().set_local_euler({0, angle * gearing, 0});
        // Turns under 0.5 degrees, such as the idle 0.35, are not even added up. At 1.5 a frame
        // the sum goes 1.5, 3, 4.5, so the third frame ticks and the count restarts from 0.
        if (turn < fastest_idle_turn || (since_notch_ += turn) < notch_degrees) return;
        since_notch_ = 0;
        audio().play(notch_);
    }

private:
    Ref<Object> ball_;
    float angle_ = 0, since_notch_ = 0;
    Sound notch_ = notch_sound();
};

void add_ball(Object& root, squishyManager& manager, float height) {
    add_sprite(root, "Dish",
               {.sprite = load_sprite("squishyball/dish"), .size = Vec2{ball_radius * 2.75f}, .order = 1},
               {0, height, table_depth});
    auto& wobble = root.add_child("Wobble", {0, height, ball_depth}).add<Wobble>();
    manager.squeezed.subscribe(wobble, [&wobble](Vec3 point) { wobble.press(point); });
    manager.released.subscribe(wobble, action(wobble, &Wobble::release));
    manager.colour_chosen.subscribe(wobble, [&wobble, skin = manager.squishyBallMaterial](int colour) {
        skin->set("u_filling", gels[colour].filling.vector());
        wobble.nudge();
    });

    // The ball spins inside the Wobble object, so the squash and lean keep their directions while
    // it turns.
    Object& ball = wobble.object().add_child("Ball");
    ball.add<squeezeRotate>();
    add_model(ball, "Net", net_mesh(),
              make_material({.colour = rgb(0xFFF8F0), .softness = 1, .casts_shadow = false}));
    for (Cell& cell : make_cells()) {
        Object& part = ball.add_child(fmt::format("Cell{}", manager.squishyParts.size()));
        part.tag = "notsquishy";
        // Large, deep spheres overlap into a smooth ball, and meet where the cords run.
        part.add<Collider>(
            {.shape = shape::Sphere{ball_radius * 0.7f}, .centre = cell.direction * ball_radius * 0.42f});
        manager.squishyParts.emplace_back(part.add<BlendShapeRenderer>(
            cell.rest, std::vector<BlendShape>{std::move(cell.squeeze)}, manager.squishyBallMaterial));
    }
    manager.squishyBall = ball;
}

// The tag and the collider sit on the handle itself, because the manager reads the tag of the
// object that was hit.
void add_handle(Object& root, squishyManager& manager, float height) {
    const Vec2 size{wheel_radius * 3.4f, wheel_radius * 3.4f * 0.28f};
    Object& handle = root.add_child("Handle", {0, height, table_depth});
    handle.tag = "rotatecube";
    handle.add<Collider>({.shape = shape::Box{Vec3(size, 1)}});
    add_sprite(handle, "Housing", {.sprite = load_sprite("squishyball/housing"), .size = size, .order = 2});
    Object& wheel =
        add_model(handle, "Wheel", wheel_mesh(wheel_radius, wheel_height),
                  make_material({.roughness = 0.25f, .softness = 0.5f, .casts_shadow = false}), {0, 0, -1});
    wheel.add<FollowBall>(*manager.squishyBall);
    manager.colour_chosen.subscribe(
        wheel, [&wheel](int colour) { wheel.get<MeshRenderer>().tint = gels[colour].skin.lighter(0.1f); });
}

/// Loose beads of gel on the table, where a tall screen has room for them.
void add_beads(Object& root, float half_height) {
    constexpr float clear_of_buttons = 10.5f;
    const MeshPtr sphere = make_mesh(solids::sphere(1));
    const MaterialPtr gloss = materials::gloss();
    gloss->casts_shadow = false;
    // x, y and radius.
    for (int gel = 1; const Vec3 spot : {Vec3{15.5f, 27, 2.7f}, Vec3{-16.5f, 26, 1.9f}, Vec3{-13, -32, 3},
                                         Vec3{-7.4f, -35, 1.8f}, Vec3{-7, 35, 2.9f},
                                         Vec3{12.5f, -33.5f, 2.4f}, Vec3{7, 37.5f, 1.7f}}) {
        // With a half height of 40 only the spots at y 27 and 26 pass; all seven need 37.5 + 10.5
        // = 48.
        if (std::abs(spot.y) + clear_of_buttons > half_height) continue;
        Object& bead = root.add_child("Bead", {spot.x, spot.y, table_depth - spot.z});
        // The gel moves on only for beads that are placed. From 1, seven spots reach index 7 at
        // most, inside the table of ten.
        bead.set_local_scale(spot.z).add<MeshRenderer>(sphere, gloss, gels[gel++].skin);
        // As a child it scales with the bead, so an offset of 1 is one radius back from the
        // centre, which is the table.
        add_sprite(bead, "Shadow",
                   {.sprite = sprites::glow(), .size = Vec2{3.6f}, .colour = rgb(0x5A3CB4, 0.75f)},
                   {0.3f, -0.4f, 1});
    }
}

void add_controls(Object& root, squishyManager& manager) {
    Object& hud = add_hud(root);
    ItemRowDef row{.name = "Colour",
                   .locks = squishyManager::locks,
                   .on_pick = with_item(manager, &squishyManager::firstcolor),
                   .on_lock = with_item(manager, &squishyManager::picturerewardedbutton)};
    for (const Gel& gel : gels) {
        manager.matcolors.push_back(gel.skin);
        row.pictures.push_back(portrait(bunch_mesh, {.turn = {}, .tint = gel.skin, .gloss = 0.9f}));
    }
    manager.colour_buttons = add_item_row(hud, std::move(row));

    Button& spin = kit::add_icon_button(hud, "SpinButton", top_centre, kit::Icon::Restart,
                                        action(manager, &squishyManager::rotate), palette::coral);
    // This has to see the state that rotate leaves, so it must run after it: the glyph is solid
    // while the ball turns and faint while it stands still.
    spin.clicked.subscribe([&manager, &glyph = spin.object().find("Glyph")->get<Image>()] {
        glyph.colour.a = manager.squishyBall->get<squeezeRotate>().is_enabled() ? 1 : 0.3f;
    });
    add_hint(hud, {.at = {0.55f, 0.55f}});
}

}  // namespace

void build(Object& root) {
    // A squat screen shows more to the sides, to leave room for the wheel below the dish.
    const float tallness = fraction_between(Screen::min_height, 1920, screen().height());
    const float scene_width = blend(53, 43, tallness);
    // At a screen height of 1920 the wheel lies at 5.5 - 27 = -21.5, and at the least height at
    // 4.9 - 23.6 = -18.7.
    const float ball_height = blend(4.9f, 5.5f, tallness), wheel_drop = blend(23.6f, 27, tallness);

    add_camera(root, {.orthographic = true});
    add_backdrop(root, load_sprite("squishyball/terrazzo"));
    add_light(root, LightDef::facing_wall(0));

    auto& manager = root.add<squishyManager>();
    // An unseen sprite, there for its width: the manager fits the camera to it when it starts.
    manager.sr = add_sprite(root, "Rink", {.size = Vec2{scene_width}, .colour = palette::clear});
    manager.squishyBallMaterial = skin_material({0, ball_height, ball_depth});
    for (const Sound& loop : squeeze_loops()) {
        Object& voice = root.add_child(fmt::format("Squeeze{}", manager.squeeshysound.size()));
        // Switched off before it gets its source, which would otherwise start to play at once.
        voice.set_active(false);
        voice.add<AudioSource>({.sound = loop, .loops = true, .plays_on_enable = true});
        manager.squeeshysound.emplace_back(voice);
    }
    add_ball(root, manager, ball_height);
    add_handle(root, manager, ball_height - wheel_drop);
    add_beads(root, size_for_width(scene_width));
    add_controls(root, manager);
}

}  // namespace games::squishyball
