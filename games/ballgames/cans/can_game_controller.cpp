/*
 * Runs a round of knocking cans off shelves: the target follows the pointer, a release throws the
 * waiting ball, and the next level comes once the cans have all fallen. A throw empties `ball`,
 * and the thrown ball's script calls `bring_ball` to fill it again. Cans report through
 * `GroupFallenCheck`, and `flag` keeps a change of level from starting twice. The public fields
 * must be set before `on_create`, which already builds a level from them.
 */
#include "games/ballgames/cans/can_game_controller.hpp"

#include "games/ballgames/cans/pieces.hpp"

namespace games::cans {
namespace {

constexpr std::string_view level_key = "currentLevel_canKnockDown", first_run_key = "initial_canKnockDown";
constexpr float heavy_gravity = -40, gravity_delay = 2;
constexpr float pause_between_levels = 0.3f;
constexpr int levels_per_interstitial = 3;
const Plane aim_plane{axis::forward, {}};

}  // namespace

void CanGameController::on_create() {
    instance = this;
    call_after(gravity_delay, &CanGameController::gravityftn);
    ambient_light().ground = palette::black;
    if (settings().get_int(first_run_key) == 0) settings().set_int(first_run_key, 1);
    currentLevel = settings().get_int(level_key);
    // A stored number may not fit the list: with 14 levels, 0 to 13 pass, while -1 or 14 starts
    // the first.
    if (currentLevel < 0 || currentLevel >= std::ssize(allLevels)) currentLevel = 0;
    set_up_level();
}

void CanGameController::on_start() {
    // `ball` is still the marker here, so its place is read before `bring_ball` replaces it.
    ballSpwanPos = ball->position();
    bring_ball();
    selecttexture(0);
    iscanhittexturereward = false;
    locks.are_active() ? afterreward() : norewardedvideos();
}

void CanGameController::gravityftn() {
    physics().gravity = {0, heavy_gravity, 0};
    physics2d().gravity = {0, heavy_gravity};
}

void CanGameController::on_frame() {
    if (input().pointer_released() && ball && !IsPointerOverUIObject()) throw_ball();
    if (const auto aim = aim_plane.intersect(main_camera().ray_through(input().pointer())))
        ballTarget->set_position({aim->x, aim->y, 0});
}

void CanGameController::bring_ball() {
    ball = instantiate(ballPrefab, ballSpwanPos, euler(0, -90, 180), parentObj.get());
}

void CanGameController::throw_ball() {
    // Emptying `ball` makes `on_frame` ignore further releases until the next ball is brought.
    Object& thrown = *std::exchange(ball, nullptr);
    ballThrowSound->play();
    thrown.get<Body>().add_impulse((ballTarget->position() - thrown.position()) * ballforce);
    thrown.get<BallScript>().begin_flight();
    ball_thrown.raise(thrown);
}

bool CanGameController::AllGrounded() const {
    return std::ranges::all_of(myCurrentLevel->children(),
                               [](const Object* can) { return can->get<CanScript>().hasFallen; });
}

void CanGameController::GroupFallenCheck() {
    if (AllGrounded()) LoadNextLevel();
}

void CanGameController::LoadNextLevel() {
    // Cans may report again during the pause, and these calls are dropped until the new level is
    // up.
    if (!flag) return;
    abc = (abc + 1) % levels_per_interstitial;
    if (abc == 0) myintfunc();
    if (!gameHasStarted) return;
    flag = false;
    levelNo->set_number(std::stoi(levelNo->text) + 1);
    level_cleared.raise();
    start(change_level());
}

Routine CanGameController::change_level() {
    co_await seconds(pause_between_levels);
    const auto level_count = static_cast<int>(allLevels.size());
    // After the last level the next is drawn at random, so the number stays inside the list: 13
    // becomes 14, which is swapped for a number below 14.
    if (++currentLevel == level_count) currentLevel = rng().below(level_count);
    settings().set_int(level_key, currentLevel);
    myCurrentLevel->set_active(false);
    destroy(myCurrentLevel);
    set_up_level();
    flag = true;
}

void CanGameController::set_up_level() {
    myCurrentLevel = instantiate(allLevels.at(currentLevel), levelsParent.get());
}

void CanGameController::selecttexture(int a) {
    selectors->highlight(a);
    currentmat = a;
    canmat->texture = alltextures.at(a);
    canmat->texture_offset = {offsetvalue.at(a), 0};
}

void CanGameController::canhittexturesrewardedbutton(int materialnumber) {
    // `givereward` unlocks the design held here.
    currentmat = materialnumber;
    ask_for_reward(iscanhittexturereward);
}

void CanGameController::givereward() {
    locks.unlock(currentmat);
    afterreward();
    selecttexture_withoutad(currentmat);
}

}  // namespace games::cans
