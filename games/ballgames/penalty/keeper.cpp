/*
 * Steers the keeper from a prediction of the ball's flight. During a shot BallDstination keeps a
 * marker at the expected crossing point, and KeeperController turns its offset into animator
 * parameters, shared with the hidden clone, and into the moment of the dive. on_frame decides from
 * the animation state which parameters the next physics steps may change. EventShoot and
 * EventFinishShoot bound the work, and reset readies the pose, the reach and the position for
 * another turn.
 */
#include "games/ballgames/penalty/keeper.hpp"

#include "games/ballgames/penalty/find_goal.hpp"

namespace games::penalty {
namespace {

// Compared with a squared length, so it stands for a speed of about 0.03.
constexpr float still_speed_squared = 0.001f;
constexpr float marker_half_width = 5, marker_top = 3;
constexpr float highest_reach = 2.5f;
constexpr float centre_dive_below = 0.1f;

}  // namespace

void BallDstination::on_start() {
    _ballRigidBody = _ball->get<Body>();
    Kick::EventShoot.subscribe(*this, [this] { event_shoot(); });
    findgoal::EventFinishShoot.subscribe(*this,
                                         [this](bool isGoal, Area area) { shootFinish(isGoal, area); });
}

void BallDstination::on_step() {
    if (!_isShoot) return;
    const Vec3 velocity = _ballRigidBody->velocity;
    const Vec3 from = _ballRigidBody->object().position();
    // A resting ball has no direction to normalise, so the marker goes to the world origin.
    if (squared_length(velocity) <= still_speed_squared) {
        _ballTarget->set_position({});
    } else {
        const Vec3 normal = _endPoint->up(), along = glm::normalize(velocity);
        const float facing = glm::dot(along, normal);
        if (std::abs(facing) > 1e-6f) {
            // Straight-line prediction without gravity, corrected as each step repeats it. From
            // (0, 1, 0) along (0.6, 0, 0.8) to a plane at z 8, the path is 8 / 0.8 = 10 long and
            // crosses at x 6, which is clamped to 5. The normal may point either way, since its
            // sign cancels.
            const Vec3 crossing = from + along * (glm::dot(_endPoint->position() - from, normal) / facing);
            _ballTarget->set_position({std::clamp(crossing.x, -marker_half_width, marker_half_width),
                                       std::clamp(crossing.y, 0.0f, marker_top), crossing.z});
        } else {
            _ballTarget->set_position({from.x, from.y, _endPoint->position().z});
        }
    }
    _previousPos = from;
    if (_ballTargetPrevious) _ballTargetPrevious->set_position(from);
}

void KeeperController::on_create() {
    share = this;
    _animator = object().get<Animator>();
}

void KeeperController::on_start() {
    Kick::EventShoot.subscribe(*this, [this] { eventShootBegin(); });
    findgoal::EventFinishShoot.subscribe(*this,
                                         [this](bool isGoal, Area area) { eventShootFinish(isGoal, area); });
    _ballTarget = BallDstination::share->object();
    _animatorSave = KeeperDuplicate::share->object().get<Animator>();
    _ball = Kick::share->object();
    _previousPos = _ball->position();
    _isShootEnd = true;
    _animator->ik_pass.subscribe(*this, [this] { reach_with_hands(); });
}

void KeeperController::reset() {
    // Counts as already jumped, so no dive can start until eventShootBegin clears it.
    _isJumped = true;
    _isTouchedTheBall = 1;
    _animator->play("idle");
    placeGK();
}

void KeeperController::eventShootBegin() {
    _isShootEnd = false;
    _isJumped = false;
}

void KeeperController::on_step() {
    if (_isShootEnd) return;
    updateFrame = true;
    // Comes first because both the animator update and the choice of dive in doJump use these
    // values.
    if (isEvaluateTarget) evaluateTarget();
    if (updateParams && _ball->position().z < 0) updateParamToAnimator();
    if (!_isJumped) checkJump();
}

// With the default limits, an offset of 1.4 gives direction 1 and distance (1.4 - 0.4) / 2 = 0.5,
// while -0.2 gives direction 0.25 and distance 0. A marker height of 1.05 gives 0.5. The minimum
// and maximum of each pair must differ, and `_minDistance` must not be zero.
void KeeperController::evaluateTarget() {
    const float dx = _ballTarget->position().x - object().position().x;
    _direction = (_minDistance + std::clamp(dx, -_minDistance, _minDistance)) / (2 * _minDistance);
    _distance =
        (std::clamp(std::abs(dx), _minDistance, _maxDistance) - _minDistance) / (_maxDistance - _minDistance);
    _height = (std::clamp(_ballTarget->position().y, _minHeight, _maxHeight) - _minHeight) /
              (_maxHeight - _minHeight);
}

void KeeperController::updateParamToAnimator() {
    if (!_animator->is_enabled()) return;
    for (Animator* machine : {&*_animator, &*_animatorSave}) {
        // Held during a dive, or a late change in the prediction would swing him to the other side
        // in mid-air.
        if (_updateDirection) machine->set_float("direction", _direction);
        machine->set_float("distance", _distance);
        if (_isTouchedTheBall == 1) machine->set_float("height", _height);
    }
}

void KeeperController::on_frame() {
    const std::string& state = _animator->state_name();
    if (is_standing(state)) {
        _updateDirection = updateParams = true;
    } else if (state == "save" || state == "save center") {
        // `isShot` is cleared on the first frame of the save, so the length is taken once per
        // dive.
        if (std::exchange(isShot, false)) trueLength = _animator->state_seconds();
        _updateDirection = false;
        updateParams = true;
    } else {
        _updateDirection = updateParams = false;
    }
}

// Waits until the ball's time to the marker fits within the clone's clip. With a clip of 0.9 and
// the default factors, a ball 16 away at speed 20 has t = 0.8, so the dive starts at (0.9 - 0.8) *
// 2 = 0.2; less time left means starting further in. A ball not moving towards +z, or already past
// the marker, starts nothing.
void KeeperController::checkJump() {
    _jumpDuration = _animatorSave->state_seconds() * _delayFactor;
    _speedBall = Kick::share->_ball->velocity.z;
    if (_speedBall <= 0) return;
    const float t = (_ballTarget->position().z - Kick::share->_ball->object().position().z) / _speedBall;
    _timeLeftForBallToReachEndPoint = t;
    if (t < 0 || t > _jumpDuration) return;
    _isJumped = true;
    _startTime = (_jumpDuration - t) * _predictFactor;
    doJump(_startTime);
}

void KeeperController::doJump(float startTime) {
    // With the default limits, a distance value below 0.1 means the marker is less than 0.6 to
    // either side.
    _animator->play(_distance < centre_dive_below ? "save center" : "save", startTime);
    isShot = true;
}

bool KeeperController::is_saving() const {
    const std::string& state = _animator->state_name();
    return state == "save" || state == "save center";
}

// Any one condition can cancel the reach: no save playing, a marker too high, a missing curve, or
// a ball already touched, which multiplies by 0.
float KeeperController::GetHitWeight(const Curve& curve) const {
    if (!is_saving() || _ballTarget->position().y >= highest_reach || !curve || !distanceWeight) return 0;
    const float gap = std::abs(_ballTarget->position().z - _ball->position().z);
    return curve(_animator->normalised_time()) * static_cast<float>(_isTouchedTheBall) * distanceWeight(gap);
}

void KeeperController::reach_with_hands() {
    hitWeight = GetHitWeight(vantorFreeHitWeight);
    const Vec3 goal = _ballTarget->position();
    _animator->set_ik_position(Hand::Left, goal);
    _animator->set_ik_position(Hand::Right, goal);
    // Direction shares the reach between the hands: at 0.5 each gets the plain weight, at 1 the
    // left gets double and the right none.
    _animator->set_ik_weight(Hand::Left, _weight * hitWeight * 2 * _direction);
    _animator->set_ik_weight(Hand::Right, _weight * hitWeight * 2 * (1 - _direction));
}

void KeeperController::on_late_frame() {
    if (std::exchange(updateFrame, false)) hitWeight = GetHitWeight(vantorFreeHitWeight);
}

void KeeperController::touched(Object& other) {
    if (other.tag != "Ball") return;
    _isTouchedTheBall = 0;
    // The reach ends on any touch, but the event is raised only while the shot is undecided.
    if (!_isShootEnd) EventBallHitGK.raise();
}

// Stands him on the bisector of the angle the ball makes with the posts, which divides the goal
// line in the ratio of the distances to them. From (3, -8) with posts at x -3 and 3 on z 0, g = 8
// / 10 and the bisector meets the line at x 0.33; a keeper depth of -1 then puts him at x 0.67.
// The clamp keeps him between the ball and that line. The second component of each Vec2 is the
// world's z.
void KeeperController::placeGK() {
    const Vec3 ball = _ball->position();
    const Vec2 b{ball.x, ball.z};
    const Vec2 l{findgoal::share->_poleLeft->position().x, findgoal::share->_poleLeft->position().z};
    const Vec2 r{findgoal::share->_poleRight->position().x, findgoal::share->_poleRight->position().z};
    const float g = glm::length(b - r) / glm::length(b - l);
    const Vec2 p = (r + g * l) / (1 + g);
    const float s = p.y != b.y ? std::clamp((_goalKeeperZ - b.y) / (p.y - b.y), 0.0f, 1.0f) : 1.0f;
    object().set_position({b.x + (p.x - b.x) * s, 0, b.y + (p.y - b.y) * s});
}

void KeeperDuplicate::on_create() {
    share = this;
    cacheTrans = object();
}

void KeeperDuplicate::on_step() {
    nearDistanceLeft = std::abs(_pointLeft->position().x - cacheTrans->position().x);
    nearDistanceRight = std::abs(_pointRight->position().x - cacheTrans->position().x);
}

}  // namespace games::penalty
