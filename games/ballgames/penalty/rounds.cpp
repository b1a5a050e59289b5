/*
 * Carries a penalty round from one decided shot to the next. ResetAfterFinish hears that a shot is
 * over, moves the ball spot on, counts the kick, shows the splash and has Run call
 * Demo_Kick::Reset after resetAfter seconds. Reset puts ball, keeper, camera and clock back, then
 * half a second later checks whether the round is complete. The counters, icons and spots they
 * share live in SoccerBall_Manager, whose on_start has to set instance before Run::runAfter is
 * used.
 */
#include "games/ballgames/penalty/rounds.hpp"

#include "games/ballgames/penalty/camera.hpp"
#include "games/ballgames/penalty/find_goal.hpp"
#include "games/ballgames/penalty/keeper_travel.hpp"

namespace games::penalty {
namespace {

constexpr float icon_delay = 1, splash_delay = 1, round_end_delay = 0.5f;
constexpr float dead_bounce_seconds = 0.5f;

}  // namespace

void SoccerBall_Manager::on_create() {
    Demo_Kick::initialGKLevel = InitialGKLevel;
}

void SoccerBall_Manager::on_start() {
    goalcounter = misscounter = numscore = 0;
    instance = this;
    GameEnd = false;
    CollectedPoints = 5;
    // A game left in the middle of a shot may have left the ball without its bounce.
    set_bounce(lively_bounce);
    for (const Ref<Image>& icon : allimages) icon->object().set_active(false);
    apply_spot(NextBallPosition);
}

void SoccerBall_Manager::apply_spot(int index) {
    // An index outside the list leaves the previous spot in force, which also covers an empty
    // list.
    if (index < 0 || index >= std::ssize(BallPos_XZ)) return;
    const Ball_XZ& spot = BallPos_XZ[static_cast<std::size_t>(index)];
    BallPosition_X = static_cast<float>(spot.Ballx);
    BallPosition_Z = static_cast<float>(spot.Ballz);
    Demo_Kick::_isWallKick = spot.WallKick;
    Kick::share->BallPositionX(BallPosition_X);
    // Spots store depth as a positive number, while the pitch runs towards negative z: {-6, 20}
    // puts the ball at x -6, z -20.
    Kick::share->BallPositionZ(-BallPosition_Z);
}

void SoccerBall_Manager::NextBall(bool) {
    // The goal trigger is armed again when the next turn is set up, so a ball that rolls in
    // after the decision cannot count for the next shot.
    --NumberOfBalls;
    // std::ssize is signed, so the -1 left by the wrap below still compares as less than the last
    // index. From a start at 0, successive shots use spots 1, 2, 0, 1, 2 and so on; with two spots
    // the index stays at 1.
    if (NextBallPosition < std::ssize(BallPos_XZ) - 1) {
        apply_spot(++NextBallPosition);
        if (NextBallPosition == 2) NextBallPosition = -1;
    }
    set_bounce(0);
    // Another shot within the half second restarts the wait. Do adds 0.1 s before DoNow, so the
    // bounce returns 0.6 s after this call.
    cancel_calls(&SoccerBall_Manager::Do);
    call_after(dead_bounce_seconds, &SoccerBall_Manager::Do);
}

void SoccerBall_Manager::goaltrue() {
    Kickball::shareAI->goal = true;
}

void SoccerBall_Manager::closefinalscreen() {
    goalcounter = misscounter = 0;
    finalscreen->set_active(false);
}

void Run::runAfter(const Referable& owner, Action task, float time) {
    Object& holder = SoccerBall_Manager::instance->object().parent()->add_child("RunAfter");
    Run& run = holder.add<Run>();
    // The run is listed under its owner before the timer starts, so pending counts it from the
    // outset and removeTasks can reach it.
    _hash[owner.handle()].emplace_back(run);
    run.runTask(owner, std::move(task), time);
}

void Run::runTask(const Referable& owner, Action task, float time) {
    _owner = owner.handle();
    _task = std::move(task);
    call_after(time, &Run::_runTask);
}

void Run::_runTask() {
    // The task runs while its entry is still listed, so it counts as pending until it returns,
    // unless the task itself clears the list.
    if (_task) _task();
    if (const Referable* owner = Referable::find(_owner)) removeTask(*owner, *this);
    cleanUp();
}

void Run::cleanUp() {
    cancel_calls();
    destroy(object());
}

void Run::removeTask(const Referable& owner, const Run& task) {
    const auto list = _hash.find(owner.handle());
    if (list == _hash.end()) return;
    std::erase_if(list->second, [&task](const Ref<Run>& each) { return !each || &*each == &task; });
}

void Run::removeTasks(const Referable& owner) {
    const auto list = _hash.find(owner.handle());
    if (list == _hash.end()) return;
    // The list is taken out of the map before the clean-up, so pending reads zero at once and the
    // vector being walked cannot change underneath.
    for (const Ref<Run>& run : std::exchange(list->second, {})) {
        if (run) run->cleanUp();
    }
}

std::size_t Run::pending(const Referable& owner) {
    const auto list = _hash.find(owner.handle());
    return list == _hash.end()
               ? 0
               : static_cast<std::size_t>(std::ranges::count_if(
                     list->second, [](const Ref<Run>& run) { return static_cast<bool>(run); }));
}

void ResetAfterFinish::on_start() {
    RandomNewPos = false;
    findgoal::EventFinishShoot.subscribe(*this,
                                         [this](bool isGoal, Area area) { OnShootFinished(isGoal, area); });
    Kick::EventDidPrepareNewTurn.subscribe(*this, [this] { OnNewTurn(); });
}

// With the default resetAfter, counted from the decision: the icon appears at 1 s, the splash at 2
// s, Reset runs at 4 s, and at 4.5 s the splash is hidden and the end of the round is checked.
void ResetAfterFinish::OnShootFinished(bool, Area) {
    levelManager->NextBall(false);
    Run::runAfter(
        object(), [this] { Demo_Kick::share->Reset(RandomNewPos); }, resetAfter);
    call_after(icon_delay, &ResetAfterFinish::myfunc);
}

void ResetAfterFinish::OnNewTurn() {
    Run::removeTasks(object());
}

void ResetAfterFinish::myfunc() {
    SoccerBall_Manager& manager = *levelManager;
    if (manager.numscore < std::ssize(manager.allimages)) {
        Image& icon = *manager.allimages[static_cast<std::size_t>(manager.numscore)];
        icon.sprite = manager.goaldone ? manager.goaled : manager.notgoaled;
        icon.object().set_active(true);
    }
    ++manager.numscore;
    manager.score->set_number(manager.numscore);
    ++(manager.goaldone ? manager.goalcounter : manager.misscounter);
    call_after(splash_delay, &ResetAfterFinish::myfunc2);
    // Pending is zero once OnNewTurn has dropped the delayed Reset. A turn set up 0.4 s after the
    // decision checks the round at 0.9 s, before this kick is counted at 1 s, so a further check
    // is needed here.
    if (Run::pending(object()) == 0) {
        // A button has already set up the next turn, whose trigger is armed; the round ends from here.
        Demo_Kick::share->call_after(round_end_delay, &Demo_Kick::end_round_if_done);
    } else {
        // The kick is counted: a ball that rolls in from now on is not celebrated as a goal.
        Kickball::shareAI->goal = false;
    }
}

void ResetAfterFinish::myfunc2() {
    // The splash must be activated before goaldone is cleared, because ShotBanner::on_enable reads
    // the flag to pick its words.
    levelManager->splash->set_active(true);
    levelManager->goaldone = false;
}

void Demo_Kick::on_start() {
    start(start_up());
}

Routine Demo_Kick::start_up() {
    Reset(false);
    co_await end_of_frame();
    Keeper_Level::share->setLevel(initialGKLevel);
}

void Demo_Kick::Reset(bool shouldRandomNewPos) {
    Kickball& kicker = *Kickball::shareAI;
    if (shouldRandomNewPos)
        kicker.reset();
    else
        kicker.reset(kicker.BallPositionX(), kicker.BallPositionZ());
    kicker.goal = true;

    SlowMovemnt& slow = *SlowMovemnt::share;
    slow._slowMotionActive = false;
    slow.set_enabled(true);
    game_time().scale = 1;

    KeeperFlyAnimations& travel = *KeeperFlyAnimations::share;
    travel.justFinishSaving = false;
    travel._postSaveMoveDurationDeltaTime = 0;
    travel._isShoot = false;

    KeeperController::share->reset();
    findgoal::share->_goalCheck = false;
    BallCameraManager::share->reset();
    // A second Reset within the delay restarts it, so the splash is hidden half a second after the
    // latest one.
    cancel_calls(&Demo_Kick::myfunc);
    call_after(round_end_delay, &Demo_Kick::myfunc);
}

void Demo_Kick::myfunc() {
    SoccerBall_Manager& manager = *SoccerBall_Manager::instance;
    manager.winpart->set_active(false);
    manager.splash->set_active(false);
    end_round_if_done();
}

void Demo_Kick::end_round_if_done() {
    SoccerBall_Manager& manager = *SoccerBall_Manager::instance;
    if (manager.numscore < SoccerBall_Manager::shots_in_a_round) return;
    for (const Ref<Image>& icon : manager.allimages) icon->object().set_active(false);
    // Clearing numscore makes a second check return early, so the two timers that lead here cannot
    // end one round twice. The goal and miss tallies stay until closefinalscreen clears them.
    manager.numscore = 0;
    manager.score->text = "0";
    manager.gaolcountertext->set_number(manager.goalcounter);
    manager.misscountertext->set_number(manager.misscounter);
    manager.finalscreen->set_active(true);
    myintfunc();
}

}  // namespace games::penalty
