/*
 * Builds the whole penalty scene in code: camera, light, pitch, goal, crowd, keeper, ball, game
 * logic and HUD. The build function runs the helpers in dependency order and passes on what they
 * return, so the keeper's bones and the hidden clone's feed the level table, and the ball's
 * collider goes to the round manager. The HUD comes last because it fills the manager's icons,
 * texts and panels, which the round logic uses without checking. Three small behaviours defined
 * here react at run time: one fits the field of view to the screen, and two act when the round
 * logic activates their objects.
 */
#include "games/ballgames/penalty/scene.hpp"

#include "games/ballgames/penalty/camera.hpp"
#include "games/ballgames/penalty/keeper_moves.hpp"
#include "games/ballgames/penalty/rounds.hpp"
#include "games/ballgames/penalty/sounds.hpp"
#include "games/ballgames/penalty/stadium.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::penalty {
namespace {

/// The cells of `art/marks.svg`.
enum Mark { ball_mark, goal_mark, miss_mark, pause_mark, mark_count };

// The picture is one strip of cells, and mark_count is their number. A new mark therefore goes
// before mark_count, in the same position as its cell in the art.
Sprite mark(Mark which) {
    return load_sprite("penalty/marks").cell(which, mark_count);
}

// The ball's centre is placed at ball_height, so using that as the radius makes it just touch the
// ground at y = 0.
constexpr float ball_radius = ball_height;
constexpr int animation_sets = 14;

// Classic panels: twelve dark pentagons among twenty white hexagons, with sunken seams between them.
constexpr std::string_view panels_code = R"(
void paint(inout Surface s) {
    vec3 p = normalize(v_local);
    const float g = 1.618034, h = 0.618034;
    vec3 c[32] = vec3[](vec3(0, 1, g), vec3(0, -1, g), vec3(0, 1, -g), vec3(0, -1, -g), vec3(1, g, 0), vec3(-1, g, 0),
                        vec3(1, -g, 0), vec3(-1, -g, 0), vec3(g, 0, 1), vec3(-g, 0, 1), vec3(g, 0, -1), vec3(-g, 0, -1),
                        vec3(1, 1, 1), vec3(1, 1, -1), vec3(1, -1, 1), vec3(1, -1, -1), vec3(-1, 1, 1), vec3(-1, 1, -1),
                        vec3(-1, -1, 1), vec3(-1, -1, -1), vec3(0, g, h), vec3(0, g, -h), vec3(0, -g, h), vec3(0, -g, -h),
                        vec3(h, 0, g), vec3(-h, 0, g), vec3(h, 0, -g), vec3(-h, 0, -g), vec3(g, h, 0), vec3(g, -h, 0),
                        vec3(-g, h, 0), vec3(-g, -h, 0));
    float best = -1.0, second = -1.0;
    int nearest = 0;
    for (int i = 0; i < 32; i++) {
        float d = dot(p, normalize(c[i]));
        if (d > best) { second = best; best = d; nearest = i; } else if (d > second) { second = d; }
    }
    float blur = length(fwidth(p)) * 0.8;
    float seam = smoothstep(0.012 + blur, 0.002, best - second);
    if (nearest < 12) s.colour = vec3(0.2, 0.2, 0.36);
    s.colour *= 1.0 - 0.45 * seam;
    s.occlusion *= 1.0 - 0.35 * seam;
    s.roughness += 0.25 * seam;
})";

struct Ball {
    Kickball& kicker;
    Collider& collider;
};

Ball add_ball(Object& root) {
    Object& frame = root.add_child("KickFrame");
    // This matches the first spot in build, {0, 18}, with the depth negated.
    Object& ball = frame.add_child("Ball", {0, ball_height, -18});
    ball.tag = "Ball";
    // Continuous collision keeps a hard shot from skipping through a thin collider between two
    // physics steps.
    auto& body = ball.add<Body>(
        {.mass = 0.43f, .drag = 0.08f, .angular_drag = 0.6f, .max_angular_speed = 40, .is_continuous = true});
    // SoccerBall_Manager replaces this bounce with lively_bounce when it starts and after each
    // shot, so a change here has to be made in build too.
    auto& collider =
        ball.add<Collider>({.shape = shape::Sphere{ball_radius}, .friction = 0.5f, .bounce = 0.55f});
    // The surface code finds the two of its 32 directions closest to a point on the ball. The
    // first 12 directions are the dark pentagons, and a seam is drawn where the two closeness
    // values nearly tie, full below a difference of 0.002 and gone beyond 0.012 plus the blur.
    add_model(
        ball, "Look", solids::sphere(ball_radius, 40),
        make_material(
            {.colour = rgb(0xFFFFFF), .roughness = 0.28f, .softness = 0.4f, .surface_code = panels_code}));
    auto& kicker = ball.add<Kickball>();
    kicker._ball = body;
    kicker._effect = ball.add<Trail>(0.32f, RibbonStyle{.width = 0.26f,
                                                        .end_width = 0.02f,
                                                        .colour = rgb(0xFFFFFF, 0.55f),
                                                        .end_colour = rgb(0xC9B8FF, 0)});
    kicker._ballControlLimit = 6;
    // The shadow hangs from the root, not from the ball, so it does not roll with it.
    Object& shadow = root.add_child("BallShadow", {0, 0.015f, -18});
    shadow.add<ContactShadow>(ball_radius * 1.6f, Plane{axis::up, {0, 0.01f, 0}});
    kicker._ballShadow = shadow;
    return {kicker, collider};
}

/// The target marker, and the goal plane that it is kept in.
void add_markers(Object& root, Object& ball, Kick& kicker) {
    Object& target = root.add_child("BallTarget", {0, 1, 0});
    auto& destination = target.add<BallDstination>();
    destination._ball = ball;
    destination._ballTarget = target;
    // The end point's up axis serves as the plane's normal, so it is turned to lie along z and the
    // plane stands upright in the goal mouth.
    destination._ballTargetPrevious = root.add_child("BallTargetPrevious");
    destination._endPoint =
        root.add_child("GoalPlane").set_local_rotation(rotation_between(axis::up, axis::forward));
    kicker._ballTarget = target;
}

struct KeeperParts {
    Skeleton bones;
    Object& keeper;
};

KeeperParts add_keeper(Object& root) {
    Object& keeper = root.add_child("Keeper", {0, 0, keeper_line_z});
    keeper.set_local_euler({0, 180, 0});
    const Skeleton bones = add_skeleton(keeper);
    dress_keeper(keeper, bones);
    auto& animator = keeper.add<Animator>();
    animator.set_hands({bones.arm_left.limb()}, {bones.arm_right.limb()});
    // keeper_moves returns a set that is applied by calling it with an animator, so the keeper has
    // moves before Keeper_Level picks a level. add_levels builds the computer's set with the same
    // 2.4.
    keeper_moves(bones, keeper, 2.4f)(animator);

    auto& controller = keeper.add<KeeperController>();
    controller.armLeft = bones.arm_left;
    controller.armRight = bones.arm_right;
    // The hands reach through the middle of the dive, and only once the ball is near.
    controller.vantorFreeHitWeight = [](float t) {
        // The product of a rise and a fall gives a plateau: the weight is 0 up to t = 0.12, full
        // from 0.35 to 0.7, and 0 again from 0.95.
        return smooth_step(0.12f, 0.35f, t) * (1 - smooth_step(0.7f, 0.95f, t));
    };
    // The weight is 1 up to a gap of 3, one half at 6, and 0 from 9 onwards.
    controller.distanceWeight = [](float gap) { return 1 - smooth_step(3, 9, gap); };
    // He waits until the ball is two thirds of a dive away, so that he has seen the swipe's bend.
    controller._delayFactor = 0.65f;
    keeper.add<KeeperFlyAnimations>();
    keeper.add<KeeperPoise>();
    return {bones, keeper};
}

/// The unseen clone whose hands measure how far each dive reaches.
Skeleton add_clone(Object& root) {
    // The clone stands 40 units below the pitch, out of view, with the keeper's half turn so that
    // left and right agree between the two.
    Object& clone = root.add_child("KeeperClone", {0, -40, 0});
    clone.set_local_euler({0, 180, 0});
    const Skeleton bones = add_skeleton(clone);
    auto& animator = clone.add<Animator>();
    reach_moves(bones)(animator);
    auto& duplicate = clone.add<KeeperDuplicate>();
    // The third bone of each arm is the point whose travel is measured, so the clone's skeleton
    // has to be built like the keeper's.
    duplicate._pointLeft = bones.arm_left.bone3;
    duplicate._pointRight = bones.arm_right.bone3;
    return bones;
}

void add_levels(Object& game, const KeeperParts& keeper, const Skeleton& clone) {
    auto& levels = game.add<Keeper_Level>();
    levels._animator = keeper.keeper.get<Animator>();
    // Only the computer's keeper (0) and the player's (13) can be chosen here; the others stand in.
    const AnimationSet computer = keeper_moves(keeper.bones, keeper.keeper, 2.4f);
    const AnimationSet human = keeper_moves(keeper.bones, keeper.keeper, 3.2f);
    // Both lists grow together and are indexed by level, 0 to 13, so entry n of the clone list
    // belongs to entry n of the keeper list. The clone gets the same reach moves at every level.
    for (int level = 0; level < animation_sets; ++level) {
        levels._animatorControllers.push_back(level == Keeper_Level::human_level ? human : computer);
        levels._animatorControllerClones.push_back(reach_moves(clone));
    }
}

/// Keeps the goal's width in view on every shape of screen: a narrow screen sees more sky and grass.
class FitGoalWidth : public Behaviour {
public:
    void on_late_frame() override {
        constexpr float half_width_per_depth = 0.178f, narrowest = 30, widest = 46;
        const float aspect = screen().width() / screen().height();
        // The field of view is vertical, so the wanted half width is divided by the aspect before
        // the angle is taken. An aspect of 0.5 gives 2 * atan(0.356), about 39 degrees. Below an
        // aspect of about 0.42 the 46 degree limit applies, and above about 0.66 the 30 degree
        // one.
        object().get<Camera>().field_of_view =
            std::clamp(2 * std::atan(half_width_per_depth / aspect) * 180 / pi, narrowest, widest);
    }
};

/// The crowd leaps when the celebration starts.
class CrowdCheer : public Behaviour {
public:
    std::vector<Ref<Object>> blocks;

    void on_enable() override {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (!blocks[i]) continue;
            Object& block = *blocks[i];
            // A cheer that starts during an earlier one would otherwise leap from wherever the
            // block was, and two tweens would pull at it. Stopping the old tween and returning to
            // the origin gives each cheer the same start.
            cancel_tweens(block);
            block.set_local_position({});
            // Blocks start 0, 0.05 or 0.1 s late by index, which makes the leap ripple. With yoyo,
            // the even number of plays brings a block back down to its origin.
            move_local_to(block, {0, 0.35f, 0},
                          {.seconds = 0.22f,
                           .ease = Ease::OutQuad,
                           .delay = 0.05f * static_cast<float>(i % 3),
                           .plays = 6,
                           .yoyo = true});
        }
    }
};

/// Says how the last shot went, while the next is set up.
class ShotBanner : public Behaviour {
public:
    Ref<Text> words;
    Ref<Image> picture;

    void on_enable() override {
        // This runs when myfunc2 activates the splash, while goaldone still holds the result of
        // the shot.
        const bool scored = SoccerBall_Manager::instance && SoccerBall_Manager::instance->goaldone;
        // A value of 0 in _isTouchedTheBall is what counts as a save here, despite the name. A
        // goal takes precedence over a touch, and with no keeper present the shot reads as missed.
        const bool saved =
            !scored && KeeperController::share && KeeperController::share->_isTouchedTheBall == 0;
        words->text = scored ? "GOAL!" : saved ? "Saved!" : "Missed";
        picture->sprite = mark(scored ? goal_mark : miss_mark);
        punch_scale(object(), Vec3{0.12f});
    }
};

void add_round_marks(Object& hud, SoccerBall_Manager& manager) {
    // From the left: the ball, the round's marks, then the count, each with room of its own.
    constexpr float ball_x = -227, first_mark_x = -135, spacing = 76, score_x = 246;
    Layout place = top_centre;
    place.size = {600, 108};
    Object& holder = kit::add_card(hud, "Marks", place, palette::white, place.size.y / 2);
    add_image(holder, "Ball", {.at = {ball_x, 0}, .size = Vec2{74}}, {.sprite = mark(ball_mark)});
    for (int i = 0; i < SoccerBall_Manager::shots_in_a_round; ++i) {
        // The five marks sit at x = -135, -59, 17, 93 and 169, which leaves the last one clear of
        // the score at 246.
        const Vec2 at{first_mark_x + static_cast<float>(i) * spacing, 0};
        add_image(holder, "Slot", {.at = at, .size = Vec2{52}},
                  {.sprite = sprites::disc(), .colour = rgb(0xE6DDFB)});
        // The mark has no sprite yet; ResetAfterFinish::myfunc assigns one and activates it, which
        // sets off the pop. The pale slot beneath stays visible to show the kicks still to come.
        Image& image = add_image(holder, fmt::format("Mark{}", i), {.at = at, .size = Vec2{70}}, {});
        kit::pop_in_when_shown(image.object(), 0.2f);
        // The order matters: myfunc uses numscore as the index, so the first mark added must be
        // the leftmost.
        manager.allimages.emplace_back(image);
    }
    manager.score =
        add_text(holder, "Score", {.at = {score_x, 0}}, "0", {.size = 56, .colour = palette::ink});
    manager.goaled = mark(goal_mark);
    manager.notgoaled = mark(miss_mark);
}

// Lays out one column of the summary around x and returns its number so that the manager can write
// to it. For x = -190 the picture is at -260 and the number at -120, both above the label.
Text& add_tally(Object& card, const std::string& name, Mark picture, float x) {
    add_image(card, "Picture", {.at = {x - 70, 70}, .size = Vec2{140}}, {.sprite = mark(picture)});
    add_text(card, "Label", {.at = {x, -50}}, name, {.size = 52, .colour = palette::ink.with_alpha(0.6f)});
    return add_text(card, name, {.at = {x + 70, 70}}, "0", {.size = 140});
}

void add_hud(Object& root, SoccerBall_Manager& manager, const std::vector<Ref<Object>>& crowd,
             SlowMovemnt& slow) {
    // The qualification is needed because the function being defined has the same name and hides
    // the shared one from ordinary lookup.
    Object& hud = games::add_hud(root);
    add_round_marks(hud, manager);

    Object& splash = kit::add_card(
        hud, "Splash", {.anchor = anchor::top, .at = {0, -420}, .size = {520, 150}}, palette::white, 75);
    auto& banner = splash.add<ShotBanner>();
    banner.picture =
        add_image(splash, "Picture", {.at = {-170, 0}, .size = Vec2{104}}, {.sprite = mark(goal_mark)});
    banner.words = add_text(splash, "Words", {.at = {50, 0}}, "GOAL!", {.size = 76, .colour = palette::ink});
    // It starts hidden because the banner chooses its text on being enabled. Demo_Kick::myfunc
    // hides it again each turn, so the next activation triggers a fresh choice.
    splash.set_active(false);
    manager.splash = splash;

    // The crowd's cheer is the goal's one sound.
    Object& celebration = add_confetti(hud, Fanfare::Silent);
    celebration.add<CrowdCheer>().blocks = crowd;
    manager.winpart = celebration;

    // The button has just the tallies to clear and the panel to close, since the next turn has
    // been set up by the time the panel appears.
    const ResultPanel results = add_result_panel(hud, "FinalScreen", "Five shots", "Play again",
                                                 action(manager, &SoccerBall_Manager::closefinalscreen));
    manager.finalscreen = results.panel;
    manager.gaolcountertext = add_tally(results.card, "Goals", goal_mark, -190);
    manager.misscountertext = add_tally(results.card, "Misses", miss_mark, 190);

    // Pause: the clock stops, slow motion included, until the card is tapped.
    Object& paused = add_rect(hud, "Paused", Layout::fill());
    add_image(paused, "Shade", Layout::fill(), {.colour = palette::ink.with_alpha(0.35f)});
    // Both captures are references to scene objects and not to locals of this function, so the
    // handlers remain valid after it returns, for as long as those objects live.
    kit::add_text_button(paused, "Resume", {.size = {420, 150}}, "Play on", [&slow, &paused] {
        slow.unPause();
        paused.set_active(false);
    });
    paused.set_active(false);
    Button& pause = kit::make_button(
        add_image(hud, "Pause", {.anchor = anchor::bottom_right, .at = {-110, 110}, .size = Vec2{130}},
                  {.sprite = mark(pause_mark)})
            .object(),
        [&slow, &paused] {
            slow.pause();
            paused.set_active(true);
        });
    (void)pause;
    add_hint(hud, {.caption = "Swipe up from the ball",
                   .at = {0.5f, 0.2f},
                   .to = Vec2{0.46f, 0.55f},
                   .caption_height = 56});
}

}  // namespace

void build(Object& root) {
    Object& camera = root.add_child("Camera");
    camera.add<Camera>({.field_of_view = 34,
                        .near = 0.3f,
                        .far = 200,
                        .backdrop_top = rgb(0x86C8FF),
                        .backdrop_bottom = rgb(0xFFE1D6)});
    camera.add<LookAt>();
    // Calling it once by hand replaces the provisional 34 degrees before the first frame is drawn.
    camera.add<FitGoalWidth>().on_late_frame();
    add_light(root,
              {.towards = {-0.35f, 0.8f, -0.45f}, .intensity = 1.05f, .reach = 16, .shadow_softness = 0.02f},
              {0, 0, -4});

    const Sound pole = post_sound();
    add_pitch(root);
    const Goal goal = add_goal(root, pole);
    const std::vector<Ref<Object>> crowd = add_stands(root);
    // Each face of the net gives where it is hit, and they all move the one net.
    const Sound swish = net_sound();
    // The faces are children of NetCatcher, so this has to follow add_goal, which also supplies
    // the shared net material.
    for (Object* face : root.find("NetCatcher")->children()) {
        auto& billow = face->add<NetBillow>();
        billow.material = goal.net;
        billow.swish = swish;
    }
    root.add_child("Ambience")
        .add<AudioSource>({.sound = crowd_sound(), .volume = 0.55f, .loops = true, .plays_on_enable = true});

    // The keeper starts before the kicker, who places him at its own start.
    const KeeperParts keeper = add_keeper(root);
    const Skeleton clone = add_clone(root);
    const Ball ball = add_ball(root);
    add_markers(root, ball.kicker.object(), ball.kicker);

    Object& aim = root.add_child("AimWall", {0, 5, 0.02f});
    // The wall spans far more than the goal, and its zero collision mask lets the ball fly
    // straight through it.
    aim.add<Collider>({.shape = shape::Box{{120, 60, 0.02f}}, .collides_with = 0});

    Object& game = root.add_child("Game");
    auto& cameras = game.add<BallCameraManager>();
    cameras._cameraMain = camera;
    add_levels(game, keeper, clone);
    game.add<Keeper_Record>();
    auto& slow = root.add_child("SlowMotion").add<SlowMovemnt>();

    // The manager is added before Demo_Kick so that its on_start has set instance and the first
    // spot by the time Demo_Kick's first Reset places the ball.
    auto& manager = game.add<SoccerBall_Manager>();
    // Each entry is sideways position, depth as a positive number, and whether the spot is a wall
    // kick. NextBall wraps after index 2, so the order of the entries decides which spots come up.
    manager.BallPos_XZ = {{0, 18, false}, {-6, 20, false}, {7, 22, false}, {4, 25, true}, {-9, 19, false}};
    manager.Ball_PM = ball.collider;
    manager.lively_bounce = 0.55f;
    manager.kick = game.add<AudioSource>({.sound = kick_sound()});
    manager.shot = game.add<AudioSource>({.sound = shot_sound()});
    manager.goalcheering = game.add<AudioSource>({.sound = cheer_sound(), .volume = 0.9f});
    game.add<ResetAfterFinish>().levelManager = manager;
    game.add<Demo_Kick>();
    add_hud(root, manager, crowd, slow);
}

}  // namespace games::penalty
