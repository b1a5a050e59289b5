/*
 * Runs the three-ball maze, from the balls' triggers to the next round. A ball entering or leaving
 * the goal updates its own flag and asks the manager to recount; the manager's frame then sees
 * three and starts the completion routine, which celebrates, puts the balls back and holds off the
 * next completion for a while. The stored control setting decides whether the tilt drives the
 * balls or swipes tip the board. The manager's instance must be set before the balls and the board
 * run.
 */
#include "games/ballgames/labyrinth/labyrinth_maze.hpp"

#include "games/ballgames/labyrinth/tilt.hpp"

namespace games::labyrinth {

namespace {
constexpr Vec3 maze_gravity{0, -20, 0};
constexpr float confetti_seconds = 2, guard_seconds = 3;
constexpr float degrees_per_unit = 0.017453292f;
}  // namespace

void labyrinthMazeManager::on_create() {
    instance = *this;
}

void labyrinthMazeManager::on_start() {
    device().keep_screen_awake(true);
    physics().gravity = maze_gravity;
    apply_stored_control();
    counter = 0;
    counterText->text = std::to_string(counter);
    ball_counter = 0;
    completetrigger = false;
    place_balls();
}

void labyrinthMazeManager::on_frame() {
    if (ball_counter > 2 && !completetrigger) {
        // Set before the routine starts, since the balls stay in the goal during the confetti and
        // each frame would otherwise start another.
        completetrigger = true;
        start(complete());
    }
}

// A ball counts while it is in the goal, also during the guard after a completion, so that the
// maze completes only with all three really inside.
void labyrinthMazeManager::count_balls_in_goal() {
    // Counting afresh from the balls' flags means a repeated enter or exit cannot make the number
    // drift.
    ball_counter = 0;
    for (const Ref<Object>& ball : {ball_one, ball_two, ball_three})
        ball_counter += ball->get<labyrinthMazeScript>().is_in_goal() ? 1 : 0;
}

void labyrinthMazeManager::switchcontrol() {
    const int stored = settings().get_int(control_key);
    if (stored == 0) {
        settings().set_int(control_key, 1);
        swipe_mode();
    } else if (stored == 1) {
        settings().set_int(control_key, 0);
        tilt_mode();
    }
}

void labyrinthMazeManager::apply_stored_control() {
    const int stored = settings().get_int(control_key);
    if (stored == 0) tilt_mode();
    if (stored == 1) swipe_mode();
}

void labyrinthMazeManager::tilt_mode() {
    tiltcontrol = true;
    swipecontrol = false;
    tiltsprite->set_active(true);
    swipesprite->set_active(false);
    // A board left tipped by swiping would go on pulling the balls along, so it is laid flat.
    labyrinthmazemain->get<labyrinthMazeMove>().level();
}

void labyrinthMazeManager::swipe_mode() {
    tiltcontrol = false;
    swipecontrol = true;
    tiltsprite->set_active(false);
    swipesprite->set_active(true);
}

// Draws again until the three places differ. With fewer than three places this would never end.
void labyrinthMazeManager::place_balls() {
    const int count = static_cast<int>(startpos.size());
    const int first = rng().below(count);
    int second = rng().below(count);
    while (second == first) second = rng().below(count);
    int third = rng().below(count);
    while (third == first || third == second) third = rng().below(count);
    move_to(*ball_one, *startpos[first]);
    move_to(*ball_two, *startpos[second]);
    move_to(*ball_three, *startpos[third]);
}

Routine labyrinthMazeManager::complete() {
    ++counter;
    counterText->text = std::to_string(counter);
    confetti->set_active(true);
    co_await seconds(confetti_seconds);
    confetti->set_active(false);
    // The flag stays set through the guard, so two completions start at least five seconds apart.
    ball_counter = 0;
    apply_stored_control();
    place_balls();
    co_await seconds(guard_seconds);
    completetrigger = false;
}

void labyrinthMazeScript::on_step() {
    roll_by_tilt(*rb, speed, *ballrolling, labyrinthMazeManager::instance->tiltcontrol);
}

void labyrinthMazeScript::on_trigger_enter(Object& other) {
    if (other.tag != "complete") return;
    // The flag must change before the recount reads it.
    in_goal_ = true;
    labyrinthMazeManager::instance->count_balls_in_goal();
}

void labyrinthMazeScript::on_trigger_exit(Object& other) {
    if (other.tag != "complete") return;
    in_goal_ = false;
    labyrinthMazeManager::instance->count_balls_in_goal();
}

void labyrinthMazeMove::on_frame() {
    if (labyrinthMazeManager::instance->swipecontrol && !input().touches().empty()) {
        touch = input().touches().front();
        if (touch.phase == TouchPhase::Moved) {
            // A move of 10 pixels tips the board by 10 * 3 * 0.01745, about half a degree.
            RotX = std::clamp(RotX + touch.delta.y * speedModifier * degrees_per_unit, -steepest, steepest);
            RotY = std::clamp(RotY + touch.delta.x * speedModifier * degrees_per_unit, -steepest, steepest);
            wanted_ = euler(RotX, 0, -RotY);
        }
    }
    // This part runs in tilt mode too, which lets the board ease back to flat.
    const Quat present = object().local_rotation();
    const float apart = to_degrees(glm::angle(glm::inverse(present) * wanted_));
    if (apart < 0.001f) return;
    // Covers at most 3 degrees a frame: when 12 degrees apart, a quarter of the way. The early
    // return above keeps the division away from zero.
    object().set_local_rotation(glm::slerp(present, wanted_, std::min(1.0f, fastest_turn / apart)));
}

}  // namespace games::labyrinth
