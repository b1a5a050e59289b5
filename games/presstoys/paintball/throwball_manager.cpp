/*
 * Runs the cycle of throws and keeps the splashes. A new ball needs two things, no ball waiting
 * and ballready set; a flick clears the flag, and it comes back after a pause. The thrown ball
 * finishes its own story through its callbacks: touching the wall it calls add_splash on the
 * manager, touching the floor it just goes. add_splash then raises an event for the effects of the
 * scene.
 */
#include "games/presstoys/paintball/throwball_manager.hpp"

namespace games::paintball {
namespace {

constexpr float pause_between_balls = 1.5f;

}  // namespace

void ThrowballManager::on_start() {
    // Balls reach the manager through this static reference, so it is set before any of them can
    // be thrown.
    instance = this;
    issplashpaintreward = false;
    counttext->set_number(counter);
    selectors->highlight(0);
    locks.are_active() ? afterreward() : norewardedvideos();
}

void ThrowballManager::charge_ball() {
    if (objBall || !ballready) return;
    objBall = instantiate(ballPrefab, spawningpoint->position(), no_rotation, parentobj.get());
    colour_ball();
    catch_ball();
}

void ThrowballManager::colour_ball() {
    // The number is stored even when it is outside the list of materials; the ball then keeps its
    // plain look.
    objBall->get<BallManager>().Ballnumber = selectcolor;
    if (selectcolor >= 0 && selectcolor < std::ssize(colors))
        objBall->find_below<MeshRenderer>().at(0)->material = colors[selectcolor];
}

void ThrowballManager::check_flick() {
    // Taken before the base class handles the flick, while objBall still refers to this ball.
    objball2 = objBall;
    ballthrow->play();  // over and over, so it is heard in full from the release
    ballready = false;
    FlickThrow::check_flick();
}

void ThrowballManager::end_flick() {
    FlickThrow::end_flick();
    call_after(pause_between_balls, &ThrowballManager::ballreadytrue);
}

void ThrowballManager::ball() {
    destroy(std::exchange(objBall, nullptr));
    end_flick();
}

void ThrowballManager::diedball() {
    destroy(std::exchange(objBall, nullptr));
    state = ShotState::Charging;
    ballready = true;
}

void ThrowballManager::colorselection(int n) {
    selectcolor = ballnumber = n;
    if (objBall) colour_ball();
    selectors->highlight(n);
}

void ThrowballManager::splashpaintrewardedbutton(int n) {
    // Remembers which item was asked for until the reward arrives; selectcolor stays as it is, so
    // balls keep their old colour until then.
    ballnumber = n;
    ask_for_reward(issplashpaintreward);
}

void ThrowballManager::givereward() {
    locks.unlock(ballnumber);
    afterreward();
    colorselection_withoutad(ballnumber);
}

void ThrowballManager::add_splash(Vec3 point, int colour_number) {
    SplashSound->play();
    Object& splash = instantiate(splashes.at(colour_number), point, no_rotation, parentobj.get());
    // The size before the splash is added is its order: the first gets 0, the next 1, so newer
    // paint covers older. After a restart this begins at 0 again, while the counter does not.
    splash.get<SortingGroup>().order = static_cast<int>(splasheslist.size());
    splasheslist.emplace_back(splash);
    counttext->set_number(++counter);
    // Raised last, when the splash is already listed and counted, so handlers see the finished
    // state.
    splashed.raise(splash, colour_number);
}

void ThrowballManager::restartftn() {
    for (const Ref<Object>& splash : std::exchange(splasheslist, {})) destroy(splash);
    wall_cleared.raise();
}

void BallManager::Destroyball() {
    balldestroy();
    ThrowballManager::instance->ballreadytrue();
}

void BallManager::on_contact(const Contact& contact) {
    if (contact.other.tag != "wall") return;
    balldestroy();
    for (const Vec3 point : contact.points) ThrowballManager::instance->add_splash(point, Ballnumber);
}

void BallManager::on_trigger_enter(Object& other) {
    if (other.tag == "ground") balldestroy();
}

}  // namespace games::paintball
