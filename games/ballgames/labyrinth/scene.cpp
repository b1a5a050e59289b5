/*
 * Builds the object trees of two tilting-board scenes from text floor plans and wires their parts
 * together. Both builders go the same way: camera, table and board first, then the places read
 * from the plan's letters, then the balls, and last the HUD, with references handed to a script or
 * manager as the objects come into being. The one-ball scene hangs its places under the root,
 * while the maze hangs its starts and goal under the board, which has a kinematic body. Balls and
 * triggers are told apart by tags: "ball" on one side, "complete" or "fail" on the other.
 */
#include "games/ballgames/labyrinth/scene.hpp"

#include "games/ballgames/labyrinth/board.hpp"
#include "games/ballgames/labyrinth/cameras.hpp"
#include "games/ballgames/labyrinth/labyrinth_maze.hpp"
#include "games/ballgames/labyrinth/labyrinth_puzzle.hpp"
#include "games/ballgames/labyrinth/setting.hpp"
#include "games/ballgames/labyrinth/shine.hpp"
#include "games/ballgames/labyrinth/sounds.hpp"
#include "games/common/hud.hpp"
#include "games/common/polish.hpp"
#include "games/common/view.hpp"

namespace games::labyrinth {
namespace {

// clang-format off
const BoardPlan labyrinth_plan{{
    "+-+-+-+-+-+-+",
    "|F   O|F    |",
    "+ +-+ + +-+ +",
    "|   |   |O  |",
    "+-+ +-+-+ + +",
    "|          F|",
    "+ +-+-+ +-+ +",
    "|F|O    |   |",
    "+ + + +-+ + +",
    "|   |   |  O|",
    "+-+ +-+ + +-+",
    "|  F  |     |",
    "+ +-+ +-+-+ +",
    "|  O|      O|",
    "+ + +-+-+ +-+",
    "|S   O   F  |",
    "+-+-+-+-+-+-+",
}};

// All G cells become a single pen that spans their bounds, so they have to fill a rectangle: here
// two rows of seven. The six S cells give the manager more starting places than there are balls.
const BoardPlan maze_plan{{
    "+-+-+-+-+-+-+-+",
    "|S           S|",
    "+-+ +-+-+-+ +-+",
    "|   |S   S|   |",
    "+ +-+-+ +-+-+ +",
    "|             |",
    "+-+ +-+ +-+ +-+",
    "|S    | |    S|",
    "+ +-+ + + +-+ +",
    "|             |",
    "+-+-+ +-+ +-+-+",
    "|   |     |   |",
    "+-+ +-+ +-+ +-+",
    "|             |",
    "+-+-+-+ +-+-+-+",
    "|G G|G G G|G G|",
    "+ + + + + + + +",
    "|G G G G G G G|",
    "+-+-+-+-+-+-+-+",
}, 2.2f};
// clang-format on

constexpr BoardDef labyrinth_board{.ball_radius = 0.75f, .hole_radius = 1.0f};
constexpr BoardDef maze_board{.ball_radius = 0.62f};
// Goes to the ball scripts of both scenes as `speed`, so a change here is felt in each.
constexpr float tilt_force = 26;
constexpr float camera_pitch = 58;

/// Scenery: a sound and a burst where a ball arrives.
class Welcome : public Behaviour {
public:
    Welcome(Sound sound, std::string_view tag) : sound_(std::move(sound)), tag_(tag) {}

    void on_trigger_enter(Object& other) override {
        // Whatever else enters is ignored, so each object meant to set this off needs the tag
        // passed to the constructor.
        if (other.tag != tag_) return;
        audio().play(sound_);
        // Looks for particles at each arrival. The maze's pen is given none, so there the loop
        // does nothing and the sound plays alone.
        for (Particles* sparks : object().find_below<Particles>()) sparks->emit(24);
    }

private:
    Sound sound_;
    std::string tag_;
};

/// Knocks on whatever the ball meets hard enough, louder the faster it goes.
class Knock : public Behaviour {
public:
    void on_contact(const Contact&) override {
        auto& knock = object().get<AudioSource>();
        if (knock.is_playing()) return;
        knock.play();
        knock.volume = object().get<Body>().speed() / 20;
    }
};

/// Lets the hint go once the phone has been tipped.
class HideOnTilt : public Behaviour {
public:
    void on_frame() override {
        constexpr float noticeable = 0.2f;
        // Just x and y count here; the z part of the reading is dropped before its length is
        // compared.
        if (glm::length(Vec2(input().acceleration())) < noticeable) return;
        // Switched off before the fade begins, or the next tilted frame would start the fade
        // again.
        set_enabled(false);
        fade_to(object(), 0, {.then = hides(object())});
    }
};

/// A soft halo lying on the board, which breathes.
void add_glow(Object& goal, float size, Colour colour) {
    // Breathing reads the halo's colour in its on_create and keeps that as the brightest, so
    // `halo` has to be set before that runs.
    auto& breathing = goal.add<Breathing>();
    breathing.halo = add_sprite(
        goal, "Halo", {.sprite = sprites::glow(), .size = Vec2{size}, .colour = colour, .additive = true},
        {0, 0.09f, 0});
    breathing.halo->object().set_local_euler({90, 0, 0});
}

/// Stitches round the edge of the felt, as on a sewn-in pad.
MeshData stitching(Vec2 pen) {
    constexpr float inset = 0.28f, spacing = 0.3f, height = 0.07f;
    // Resampling at even steps turns the outline into points that are taken two by two: one step
    // is a stitch, the next is a gap.
    const Outline seam = resample(rounded_outline(pen - 2 * inset, 0.35f, 4), spacing);
    MeshData stitches;
    // Testing i + 1 keeps an unpaired last point out, and an empty outline gives no stitches. With
    // five points, the stitches join 0 to 1 and 2 to 3, and point 4 is left over.
    for (std::size_t i = 0; i + 1 < seam.size(); i += 2) {
        const Vec2 from = seam[i], to = seam[i + 1], along = to - from;
        // The outline's y becomes z on the board. A positive turn about the y axis swings +x
        // towards -z, hence the minus sign where the angle is used.
        const float angle = to_degrees(std::atan2(along.y, along.x));
        const Vec2 middle = (from + to) / 2.0f;
        stitches.append(solids::rounded_box({glm::length(along) * 0.8f, 0.03f, 0.07f}, 0.015f, 1)
                            .turn(Vec3{0, -angle, 0})
                            .move({middle.x, height, middle.y}));
    }
    return stitches;
}

/// The goal: a sewn felt pad with a golden star, glowing softly.
void add_goal_pen(Object& zone, Vec2 pen) {
    const MeshData felt = solids::rounded_box({pen.x, 0.06f, pen.y}, 0.03f).paint(rgb(0x4FC489));
    // Raised by half its thickness of 0.06, so that the pad rests on the floor instead of being
    // sunk in it.
    add_model(zone, "Felt", felt, materials::matte({}, textures::felt()), {0, 0.03f, 0});
    add_model(zone, "Stitches", stitching(pen).paint(rgb(0xF2FFF4)), materials::satin());
    MaterialPtr gold = polished_metal(rgb(0xFFC84A));
    gold->emission = rgb(0x6A4A10);
    // The star is drawn upright and extruded, then turned a quarter about x to lie flat on the
    // felt.
    add_model(
        zone, "Star",
        solids::extrude(star_outline(5, 1.5f, 0.7f), {.depth = 0.14f, .bevel = 0.05f}).turn(Vec3{90, 0, 0}),
        gold, {0, 0.12f, 0});
    add_glow(zone, pen.y * 2.2f, rgb(0xC8FFD8, 0.6f));
}

/// A clear pane over the maze, as on the toy, so that a board tipped fast cannot toss a ball out.
void add_lid(Object& board, Vec2 floor_size, const BoardDef& def) {
    constexpr float thickness = 0.12f, clearance = 0.12f;
    const Vec3 size{floor_size.x + 2 * board::frame_width, thickness, floor_size.y + 2 * board::frame_width};
    // This is the pane's middle: its underside clears the walls or the top of a resting ball,
    // whichever is higher, by 0.12.
    const float height = std::max(def.wall_height, 2 * def.ball_radius) + clearance + thickness / 2;
    Object& lid = add_model(board, "Lid", solids::rounded_box(size, 0.05f),
                            materials::glass(rgb(0xFFFFFF, 0.06f)), {0, height, 0});
    // The pane covers the whole board, so its shadow would darken everything under it.
    lid.get<MeshRenderer>().material->casts_shadow = false;
    // The collider is 2 taller than the pane and its centre 1 higher, so it grows upwards only:
    // from -0.06 to 2.06 about the pane's middle. The underside stays where it is seen, with
    // plenty of depth behind it to stop a fast ball.
    lid.add<Collider>({.shape = shape::Box{size + Vec3{0, 2, 0}}, .centre = {0, 1, 0}, .friction = 0.05f});
}

// Makes a holder named with an added "s" and one empty child for each spot. `height` lifts the
// spots, so passing a ball's radius puts its centre where it would rest on the floor.
Object& add_places(Object& parent, std::string name, const std::vector<Vec3>& spots, float height) {
    Object& places = parent.add_child(name + "s");
    for (const Vec3 spot : spots) places.add_child(name, spot + Vec3{0, height, 0});
    return places;
}

std::vector<Ref<Object>> children_of(Object& parent) {
    std::vector<Ref<Object>> found;
    for (Object* child : parent.children()) found.emplace_back(*child);
    return found;
}

// The loop runs from the start at zero volume, so it is heard once something raises the volume,
// with no need to start it.
AudioSource& add_rolling(Object& ball) {
    return ball.add<AudioSource>(
        {.sound = rolling_sound(), .volume = 0, .loops = true, .plays_on_enable = true});
}

Object& add_finish_marker(Object& root, float ball_radius) {
    Object& finish = root.add_child("Finish");
    finish.tag = "complete";
    // Stays inactive here; build passes it to the puzzle script as `finishPrefab`, next to the
    // list of places for it.
    finish.set_active(false);
    // Narrower than the ring, so brushing the rim is not an arrival: for a ball of radius 0.75 the
    // trigger's radius is 0.45, against the ring's 1.02. Its centre is one ball radius up, so it
    // stands on the floor.
    finish.add<Collider>({.shape = shape::Cylinder{ball_radius * 0.6f, 2 * ball_radius},
                          .centre = {0, ball_radius, 0},
                          .is_trigger = true});
    MaterialPtr gold = materials::metal(rgb(0xFFC85A), 0.2f);
    gold->emission = rgb(0x5A3A08);
    add_model(finish, "Ring", solids::torus(1.02f, 0.13f, 48, 12), gold, {0, 0.06f, 0});
    add_model(finish, "Pad", solids::cylinder(0.95f, 0.05f, 0.02f, 40).paint(palette::coral),
              materials::satin(), {0, 0.02f, 0});
    // Its top is at 0.06 and the pad's at 0.045, which keeps the two faces from flickering through
    // each other.
    add_model(finish, "Spot", solids::cylinder(0.42f, 0.06f, 0.02f, 32).paint(palette::white),
              materials::satin(), {0, 0.03f, 0});
    add_glow(finish, 4.6f, rgb(0xFFC85A, 0.65f));
    finish.add<Welcome>(finish_sound(), "ball");
    // Silent until Welcome finds it below the marker and emits the burst.
    finish.add_child("Sparks", {0, 0.6f, 0}).add<Particles>(twinkles(0.5f)).plays_on_enable = false;
    return finish;
}

void add_camera_rig(Object& root, Vec2 board_size, bool perspective) {
    const Vec3 target{0, 0, board_size.y * 0.03f};
    const Quat aim = euler(camera_pitch, 0, 0);
    const float distance = perspective ? 230.0f : 60.0f;
    // Backs away from the target along the line of sight, so the target stays in the middle of the
    // view at either distance.
    Object& eye = root.add_child("Camera", target - aim * axis::forward * distance).set_local_rotation(aim);
    // The clip planes follow the distance: 20 to 120 for the orthographic eye, 190 to 290 for the
    // perspective one. Anything tall or far off the board has to fit between them.
    eye.add<Camera>({.orthographic = !perspective,
                     .near = distance - 40,
                     .far = distance + 60,
                     .backdrop_top = rgb(0xBFE3F2),
                     .backdrop_bottom = rgb(0xFFE0E6)});
    const float width = board_size.x + 2 * board::frame_width + 1.4f;
    if (perspective) {
        // `sceneWidth` is scaled differently for the two cameras: the divisor here comes to about
        // 2.007, so this one gets roughly half the width that the other is given. It has to be
        // worked out again if the distance changes.
        eye.add<labyrinthMazeCamera>().sceneWidth = width / (distance * 0.0087266f);
    } else {
        eye.add<labyrinthPuzzleCamera>().sceneWidth = width;
    }
}

Object& add_hint_for_tilt(Object& hud, std::string caption, float height) {
    Object& hint = add_hint(hud, {.caption = std::move(caption),
                                  .shows_hand = false,
                                  .caption_height = height,
                                  .hides_on_touch = false});
    hint.add<HideOnTilt>();
    return hint;
}

}  // namespace

void build(Object& root) {
    const BoardPlan& plan = labyrinth_plan;
    add_camera_rig(root, plan.floor_size(), false);
    add_table(root, plan.floor_size(), -board::underside_depth,
              {.paint = rgb(0x9FD3DE), .glaze = rgb(0xFF8A7A), .pencil = rgb(0xFFC83D)});
    add_board(root, plan, labyrinth_board);
    // Looks the board up by name, so it has to come after add_board.
    for (Object* hole : root.find("Board")->children()) {
        if (hole->tag == "fail") hole->add<Welcome>(drop_sound(), "ball");
    }

    const float radius = labyrinth_board.ball_radius;
    // Takes the first S and relies on the plan having one; front() on an empty list would be
    // undefined.
    Object& start = *add_places(root, "Start", plan.places('S'), radius).children().front();
    // No lift here, since the marker's own parts carry their heights above the floor.
    Object& finish_places = add_places(root, "FinishPlace", plan.places('F'), 0);
    Object& finish = add_finish_marker(root, radius);

    Object& ball = add_steel_ball(root, "Ball", radius, polished_steel());
    ball.tag = "ball";
    auto& script = ball.add<labyrinthPuzzleScript>();
    script.speed = tilt_force;
    script.startpos = start;
    script.finishPositions = children_of(finish_places);
    script.finishPrefab = finish;
    script.ballrolling = add_rolling(ball);
    script.ballhit = ball.add<AudioSource>({.sound = knock_sound()});

    Object& hud = add_hud(root);
    script.counterText = add_counter(hud, "Counter", load_sprite("labyrinth/ball"));
    add_hint_for_tilt(hud, "Tilt to roll the ball into the gold ring", 150);
}

void build_maze(Object& root) {
    const BoardPlan& plan = maze_plan;
    add_camera_rig(root, plan.floor_size(), true);
    add_table(root, plan.floor_size(), -board::underside_depth,
              {.paint = rgb(0xF4B9C8), .glaze = rgb(0x7FC8E8), .pencil = rgb(0x9B7BF0)});

    auto& manager = root.add<labyrinthMazeManager>();
    Object& board = add_board(root, plan, maze_board);
    // Kinematic, so the board is moved by code and pushes the balls without being pushed back or
    // falling.
    board.add<Body>({.is_kinematic = true});
    add_lid(board, plan.floor_size(), maze_board);
    board.add<labyrinthMazeMove>();
    manager.labyrinthmazemain = board;

    const float radius = maze_board.ball_radius;
    // Children of the board, so the places keep to it as it moves. The balls themselves hang under
    // the root.
    Object& starts = add_places(board, "Start", plan.places('S'), radius);
    manager.startpos = children_of(starts);

    const std::vector<Vec3> goal = plan.places('G');
    Bounds area;
    for (const Vec3 cell : goal) area.include(cell);
    // The bounds run from cell centre to cell centre, so seven columns measure six cells; adding
    // one cell gives the full width, and taking off the wall's thickness leaves the clear space
    // between walls.
    const Vec2 pen = Vec2{area.size().x, area.size().z} + plan.cell - maze_board.wall_thickness;
    Object& zone = board.add_child("Goal", area.centre());
    add_goal_pen(zone, pen);
    Object& inside = zone.add_child("Inside", {0, radius, 0});
    inside.tag = "complete";
    // Drawn in by 1.2 radii on every side, 0.744 here, so a ball that merely pokes into the pen
    // does not reach it.
    inside.add<Collider>({.shape = shape::Box{{pen.x - 2.4f * radius, 2 * radius, pen.y - 2.4f * radius}},
                          .is_trigger = true});

    const char* names[] = {"BallOne", "BallTwo", "BallThree"};
    std::vector<Ref<Object>> balls;
    const MaterialPtr steel = polished_steel();
    for (const char* name : names) {
        Object& ball = add_steel_ball(root, name, radius, steel);
        ball.tag = "ball";
        auto& script = ball.add<labyrinthMazeScript>();
        script.speed = tilt_force;
        script.ballrolling = add_rolling(ball);
        ball.add<AudioSource>({.sound = knock_sound()});
        ball.add<Knock>();
        balls.emplace_back(ball);
    }
    inside.add<Welcome>(goal_sound(), "ball");
    manager.ball_one = balls[0];
    manager.ball_two = balls[1];
    manager.ball_three = balls[2];

    Object& hud = add_hud(root);
    manager.counterText = add_counter(hud, "Counter", load_sprite("labyrinth/ball"));
    manager.confetti = add_confetti(hud);
    Button& control =
        kit::add_icon_button(hud, "Control", {.anchor = anchor::bottom_right, .at = {-120, 130}},
                             kit::Icon::Flip, action(manager, &labyrinthMazeManager::switchcontrol));
    // The button's own glyph makes way for the two pictures added below, which the manager holds
    // as `tiltsprite` and `swipesprite`.
    control.object().find("Glyph")->set_active(false);
    manager.tiltsprite =
        add_image(control.object(), "Tilt", {.size = Vec2{104}}, {.sprite = load_sprite("labyrinth/tilt")})
            .object();
    manager.swipesprite =
        add_image(control.object(), "Swipe", {.size = Vec2{104}}, {.sprite = load_sprite("labyrinth/swipe")})
            .object();
    add_hint_for_tilt(hud, "Tilt to bring all three balls home", 300);
}

}  // namespace games::labyrinth
