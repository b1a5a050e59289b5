/*
 * Turns an upward swipe into a kick, lets further swipes bend the ball, and ends the drive on
 * contact or a result. A reset places the ball, sets its forward speed and announces the turn;
 * mouseMove launches the ball and then steers it, while kicker_frame holds the forward speed.
 * _isShooting means the turn is live and _isShoot that the ball has been kicked, so clearing
 * _isShooting stops both input and drive.
 */
#include "games/ballgames/penalty/kick.hpp"

#include "games/ballgames/penalty/camera.hpp"
#include "games/ballgames/penalty/find_goal.hpp"
#include "games/ballgames/penalty/keeper.hpp"
#include "games/ballgames/penalty/keeper_travel.hpp"
#include "games/ballgames/penalty/rounds.hpp"

namespace games::penalty {
namespace {

constexpr float aim_ray_length = 100;
constexpr float net_slowdown = 3;
constexpr float trail_pause = 0.1f;

bool ends_the_drive(const std::string& tag) {
    return tag == "Player" || tag == "Obstacle" || tag == "Net" || tag == "Wall";
}

void play(const Ref<AudioSource> SoccerBall_Manager::*sound) {
    if (SoccerBall_Manager::instance && (*SoccerBall_Manager::instance.*sound))
        (*SoccerBall_Manager::instance.*sound)->play();
}

}  // namespace

void Kick::on_create() {
    share = this;
    _cachedTrans = object();
    _isShooting = true;
    _ballParent = *_ball->object().parent();
    _distanceMinX = -15;
    _distanceMaxZ = 30;
    _distanceMaxX = 15;
}

void Kick::on_start() {
    _mainCam = *BallCameraManager::share->_cameraMainComponent;
    game_time().max_frame = 0.2f;
    game_time().step = 0.008f;
    calculateFactors();
    EventChangeBallLimit.raise(_ballControlLimit);
    BallCameraManager::share->reset();
    KeeperController::share->reset();
    findgoal::EventFinishShoot.subscribe(*this, [this](bool isGoal, Area area) { goalEvent(isGoal, area); });
}

// Dividing by the screen size makes a swipe over the same share of the screen count the same at
// any resolution. minDistance is 100 at a height of 960 and 200 at 1920.
void Kick::calculateFactors() {
    screenHeight = screen().height();
    screenWidth = screen().width();
    factorUp = factorUpConstant / screenHeight;
    factorDown = factorDownConstant / screenHeight;
    factorLeftRight = factorLeftRightConstant / screenWidth;
    minDistance = screenHeight * 100 / 960;
}

void Kick::on_late_frame() {
    if (screen().height() == screenHeight) return;
    calculateFactors();
    BallCameraManager::share->reset();
}

void Kick::on_frame() {
    kicker_frame();
}

void Kick::kicker_frame() {
    if (!_isShooting) return;
    if (_enableTouch && !_isInTutorial) {
        const Vec3 pointer{input().pointer(), 0};
        if (input().pointer_pressed())
            mouseBegin(pointer);
        else if (input().pointer_held())
            mouseMove(pointer);
    }
    // Forward speed is rewritten each frame, which undoes any slowing until the drive ends; the
    // sideways and vertical parts are kept.
    if (_isShoot) {
        Vec3 velocity = to_frame(_ball->velocity);
        velocity.z = _zVelocity;
        _ball->velocity = to_world(velocity);
    }
}

void Kick::mouseBegin(Vec3 pos) {
    beginPos = _prePos = _curPos = pos;
}

void Kick::mouseMove(Vec3 pos) {
    if (squared_length(pos - _curPos) < 1e-10f) return;
    _prePos = _curPos;
    _curPos = pos;
    if (!_isShoot) {
        // Measured from where the finger went down, so a slow swipe adds up over several moves
        // until it is long enough.
        const float dy = pos.y - beginPos.y;
        if (dy <= 0 || glm::distance(beginPos, pos) < minDistance) return;
        const std::optional<RayHit> hit = physics().raycast(
            _mainCam->ray_through(Vec2(pos)), {.layers = aim_layers, .max_distance = aim_ray_length});
        if (!hit || hit->object->tag == "Ball") return;
        const Vec3 aim = object().to_local({hit->point.x, 0, hit->point.z});
        // A point beside or behind the ball gives no direction to kick in.
        if (aim.z <= 0) return;
        _isShoot = true;
        play(&SoccerBall_Manager::kick);
        // Aims through the hit point: with _zVelocity 20, aim.x 2 and aim.z 10, lateral is 4, so
        // the ball is 2 across when it is 10 ahead.
        const float lateral = _zVelocity * aim.x / aim.z;
        _ball->velocity = to_world({lateral, dy * factorUp, _zVelocity});
        _ball->angular_velocity = {0, lateral, 0};
        EventShoot.raise();
        return;
    }
    if (!_canControlBall) return;
    if (_cachedTrans->position().z < -_ballControlLimit) {
        const float ddx = _curPos.x - _prePos.x, ddy = _curPos.y - _prePos.y;
        Vec3 velocity = to_frame(_ball->velocity);
        velocity.x += ddx * factorLeftRight * factorLeftRightMultiply;
        velocity.y += ddy * (ddy > 0 ? factorUp : factorDown);
        _ball->velocity = to_world(velocity);
        _ball->angular_velocity.y += ddx * factorLeftRight;
    } else {
        // Steering stays off until the next reset, even if the ball comes back over the limit.
        _canControlBall = false;
    }
}

void Kick::on_step() {
    const Vec3 at = _cachedTrans->position();
    if (_ballShadow) _ballShadow->set_position({at.x, 0.015f, at.z});
}

void Kick::on_contact(const Contact& contact) {
    const std::string& tag = contact.other.tag;
    if (ends_the_drive(tag)) {
        // Must read _isShooting before it is cleared: later touches of a "Player" in the same turn
        // are then silent.
        if (tag != "Player" || _isShooting) play(&SoccerBall_Manager::shot);
        _isShooting = false;
        if (tag == "Net") _ball->velocity /= net_slowdown;
    }
    EventContact.raise(contact);
}

void Kick::goalEvent(bool, Area) {
    _isShooting = false;
    _canControlBall = false;
}

void Kick::reset() {
    reset(-rng().between(_distanceMinX, _distanceMaxX), -rng().between(_distanceMinZ, _distanceMaxZ));
}

void Kick::reset(float x, float z) {
    if (_effect) {
        _effect->clear();
        _effect->emitting = false;
    }
    // Without this, a second reset within 0.1 seconds would let the first call turn the effect on
    // early.
    cancel_calls(&Kick::enableEffect);
    call_after(trail_pause, &Kick::enableEffect);
    _ballPostitionX = x;
    EventChangeBallX.raise(x);
    _ballPostitionZ = z;
    EventChangeBallZ.raise(z);
    _isShoot = false;
    _isShooting = _canControlBall = !SoccerBall_Manager::GameEnd;
    _ball->stop();
    _cachedTrans->set_local_rotation(no_rotation);
    // The parent turns before the ball is placed, since turning it afterwards would swing the ball
    // away from x and z and change the local depth read below.
    _ballParent->set_local_rotation(facing_origin_from(x, z));
    _cachedTrans->set_position({x, ball_height, z});
    if (_ballTarget) {
        const Vec3 target = _ballTarget->position();
        _ballTarget->set_position({0, target.y, target.z});
    }
    const float depth = std::abs(_cachedTrans->local_position().z);
    // Speed grows in proportion to depth: with _speedMin 20 and _speedMax 30, a depth halfway
    // along the range gives 25.
    _zVelocity = _speedMin + (_speedMax - _speedMin) * fraction_between(_distanceMinZ, _distanceMaxZ, depth);
    EventChangeSpeedZ.raise(_zVelocity);
    // Raised last, so listeners find the ball placed and the speed set.
    EventDidPrepareNewTurn.raise();
}

void Kick::enableEffect() {
    if (_effect) _effect->emitting = true;
}

// Waits for the frame's end, so touch handling still due in this frame runs first.
void Kick::disableTouch() {
    start(disable_touch_at_frame_end());
}

Routine Kick::disable_touch_at_frame_end() {
    co_await end_of_frame();
    _enableTouch = false;
}

}  // namespace games::penalty
