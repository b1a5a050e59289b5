/*
 * Moves the camera around a penalty kick and slows the clock as the ball comes near a chosen spot.
 * A shot event makes the camera follow the ball and decides whether this shot gets slow motion;
 * reset() on both classes prepares the next kick. SlowMovemnt writes the global time scale on
 * every step it runs, so anything else that sets the scale is overwritten while it is enabled.
 */
#include "games/ballgames/penalty/camera.hpp"

#include "games/ballgames/penalty/keeper.hpp"
#include "games/ballgames/penalty/kick.hpp"

namespace games::penalty {
namespace {

constexpr float camera_pitch = 6;

}  // namespace

void LookAt::on_late_frame() {
    if (!target) return;
    const Vec3 towards = target->position() - object().position();
    // A target at the camera's own position gives no direction to normalise.
    if (squared_length(towards) < 1e-8f) return;
    if (smooth)
        object().set_rotation(
            blend(object().rotation(), look_rotation(towards), clamp01(game_time().delta() * damping)));
    else
        object().set_rotation(rotation_between(-axis::forward, glm::normalize(towards)));
}

void BallCameraManager::on_create() {
    share = this;
    _cameraMainComponent = _cameraMain->get<Camera>();
}

void BallCameraManager::on_start() {
    Kick::EventShoot.subscribe(*this, [this] { eventShoot(); });
}

void BallCameraManager::MoveCameraWhenShoot() {
    // Later shots change nothing until reset() clears the flag.
    if (_isCameraMoving) return;
    _isCameraMoving = true;
    _cameraMain->get<LookAt>().target = Kick::share->object();
    _currentFOV = static_cast<float>(_FOVportrait);
}

void BallCameraManager::reset() {
    // With no target LookAt stops turning the camera, so the rotation set by resetPosition()
    // holds.
    _cameraMain->get<LookAt>().target = {};
    _isCameraMoving = false;
    start(resetPosition());
    EventReset.raise();
}

Routine BallCameraManager::resetPosition() {
    const Vec3 p = Kick::share->object().position();
    const float length = glm::length(p);
    // The heading points from the ball to the origin. A ball at {0, 0, -11} gives heading 0 and a
    // camera z of -11 plus the distance; a ball at the origin also falls back to 0.
    const Vec3 u = length > 1e-5f ? -p / length : Vec3{};
    const float heading = std::atan2(u.x, u.z);
    _cameraMain->set_position({p.x + std::sin(heading) * cameraMainDistanceToBall, cameraMainY,
                               p.z + std::cos(heading) * cameraMainDistanceToBall});
    _cameraMain->set_euler({camera_pitch, heading * 180 / pi, 0});
    co_return;
}

void SlowMovemnt::on_create() {
    share = this;
    _mode = "Sometimes";
    object().set_position({});
}

void SlowMovemnt::on_start() {
    Kick::EventShoot.subscribe(*this, [this] { eventShootStart(); });
}

void SlowMovemnt::eventShootStart() {
    ++_count;
    // A count of 0 means slow motion on every shot, and leaving here avoids dividing by zero
    // below.
    if (_slowMotionAfterCount == 0) {
        _slowMotion = true;
        _count = 0;
        return;
    }
    // With 3, shots one and two divide to 0 and the third to 1, after which the remainder starts
    // the count again.
    if (_mode == "Sometimes")
        _slowMotion = _count / _slowMotionAfterCount == 1;
    else
        _slowMotion = _mode == "Always";
    _count %= _slowMotionAfterCount;
}

void SlowMovemnt::on_step() {
    // Normal speed is restored first, so slow motion ends by itself once its time is used up. The
    // active flag stays set until reset(), so it cannot start twice in one kick.
    game_time().scale = 1;
    if (!_slowMotion) return;
    if (!_slowMotionActive) {
        if (glm::distance(KeeperController::share->_ball->position(), object().position()) >=
            _slowMotionRange)
            return;
        _slowMotionActive = true;
        _slowMotionTimeCount = 0;
    }
    if (_slowMotionTimeCount < _slowMotionTime) {
        _slowMotionTimeCount += game_time().delta() / _slowMotionTimeScale;
        game_time().scale = _slowMotionTimeScale;
    }
}

void SlowMovemnt::reset() {
    _slowMotionActive = false;
    set_enabled(true);
    is_paused_ = false;
    game_time().scale = 1;
}

void SlowMovemnt::pause() {
    // A second pause would save the stopped clock as the one to go back to.
    if (is_paused_) return;
    is_paused_ = true;
    _currentTimeScale = game_time().scale;
    // Disabled so that on_step cannot set the scale back to 1 during the pause.
    set_enabled(false);
    game_time().scale = 0;
}

void SlowMovemnt::unPause() {
    if (!is_paused_) return;
    is_paused_ = false;
    set_enabled(true);
    // Returns to the saved scale, which may be that of a slow motion cut short by the pause.
    game_time().scale = _currentTimeScale;
}

}  // namespace games::penalty
