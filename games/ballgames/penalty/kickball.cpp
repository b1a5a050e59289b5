/*
 * Steers the ball on the computer's shots and reacts when it enters the goal. shoot() has
 * createPath() draw a random curved path from the goal mouth back to the ball, and path_step()
 * then bends the velocity towards one path point after another, from the highest index down to 0.
 * When the keeper is under computer control and the player is to kick, on_frame() runs the
 * inherited swipe handling instead. Both kinds of shot share the goal trigger, which works once
 * and then waits to be armed again.
 */
#include "games/ballgames/penalty/keeper_travel.hpp"
#include "games/ballgames/penalty/kick.hpp"
#include "games/ballgames/penalty/rounds.hpp"

namespace games::penalty {
namespace {

constexpr int path_slices = 10;
constexpr float path_guide_z = -3;
constexpr float celebration_delay = 0.3f;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Each pass mixes neighbours and drops one point until one is left, so points must not be empty.
// With 10 slices the steps run from 0/11 to 11/11, which makes 12 samples.
std::vector<Vec3> eased_bezier(Ease ease_kind, const std::vector<Vec3>& points, int slices) {
    std::vector<Vec3> samples;
    const float duration = static_cast<float>(slices + 1);
    for (int step = 0; step <= slices + 1; ++step) {
        const float t = ease(ease_kind, static_cast<float>(step) / duration);
        std::vector<Vec3> layer = points;
        while (layer.size() > 1) {
            for (std::size_t i = 0; i + 1 < layer.size(); ++i) layer[i] = glm::mix(layer[i], layer[i + 1], t);
            layer.pop_back();
        }
        samples.push_back(layer.front());
    }
    return samples;
}

void Kickball::on_create() {
    Kick::on_create();
    shareAI = this;
    _ballPath.clear();
    goal = true;
    _shootDirection = Direction::Both;
}

void Kickball::on_start() {
    Kick::on_start();
    _isShootByAI = false;
}

void Kickball::on_frame() {
    if (KeeperFlyAnimations::share && KeeperFlyAnimations::share->IsAIControl() && willBeShootByUser)
        kicker_frame();
    else
        path_step();
}

void Kickball::goalEvent(bool isGoal, Area area) {
    Kick::goalEvent(isGoal, area);
}

void Kickball::reset() {
    Kick::reset();
    _isShootByAI = false;
}

void Kickball::reset(float x, float z) {
    Kick::reset(x, z);
    _isShootByAI = false;
}

void Kickball::on_trigger_enter(Object& other) {
    // Clearing the flag on the first hit keeps a ball that enters again from celebrating twice.
    if (other.tag != "goal" || !goal) return;
    log_info("goal");
    goal = false;
    SoccerBall_Manager::instance->goaldone = true;
    call_after(celebration_delay, &Kickball::goalcelebration);
}

void Kickball::goalcelebration() {
    SoccerBall_Manager& manager = *SoccerBall_Manager::instance;
    if (manager.goalcheering) manager.goalcheering->play();
    if (manager.winpart) {
        manager.winpart->set_active(false);
        manager.winpart->set_active(true);
    }
}

void Kickball::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    EventShoot.raise();
    _ballPath.clear();
    _isShootByAI = true;
    _ballPath = createPath(shootDirection, curveLevel, difficulty, _cachedTrans->position());
    // The path runs from the goal to the ball, so the flight starts at the last index and counts
    // down.
    _index = static_cast<int>(_ballPath.size()) - 1;
}

DataShootball Kickball::heights_at(float distance) const {
    for (std::size_t i = 0; i + 1 < dataShootAI.size(); ++i) {
        const DataShootball &low = dataShootAI[i], &high = dataShootAI[i + 1];
        if (distance > high._distance) continue;
        // Rows must be sorted by rising distance. For 20, between the rows 19 and 21, u is 0.5;
        // anything nearer than the first row is clamped to its values.
        const float u = clamp01((distance - low._distance) / (high._distance - low._distance));
        return {lerp(low._distance, high._distance, u),
                lerp(low._yMid_Min, high._yMid_Min, u),
                lerp(low._yEnd_Min_When_Mid_Min, high._yEnd_Min_When_Mid_Min, u),
                lerp(low._yEnd_Max_When_Mid_Min, high._yEnd_Max_When_Mid_Min, u),
                lerp(low._yMid_Max, high._yMid_Max, u),
                lerp(low._yEnd_Min_When_Mid_Max, high._yEnd_Min_When_Mid_Max, u),
                lerp(low._yEnd_Max_When_Mid_Max, high._yEnd_Max_When_Mid_Max, u)};
    }
    return dataShootAI.back();
}

std::vector<Vec3> Kickball::createPath(Direction direction, float curveLevel, float difficulty, Vec3 ball) {
    if (direction == Direction::Both) direction = rng().below(2) == 0 ? Direction::Left : Direction::Right;
    const float distance = std::sqrt(ball.x * ball.x + ball.z * ball.z);
    const float depth = std::abs(ball.z);
    const DataShootball heights = heights_at(distance);

    const float yMid = rng().between(heights._yMid_Min, heights._yMid_Max);
    // Where the middle height fell in its range, from 0 to 1. A higher middle ends lower: at 16.5
    // away, 2.6 ends between 2.1 and 2.4, but 4.3 between 0.145 and 0.76.
    const float t =
        std::min(std::abs((yMid - heights._yMid_Min) / (heights._yMid_Max - heights._yMid_Min)), 1.0f);
    const float yEnd = rng().between(lerp(heights._yEnd_Min_When_Mid_Min, heights._yEnd_Min_When_Mid_Max, t),
                                     lerp(heights._yEnd_Max_When_Mid_Min, heights._yEnd_Max_When_Mid_Max, t));

    // Difficulty pushes the aim outwards: 0.5 allows 1.65 to 3.45 from the centre, 1 only 3.3 to
    // 3.45.
    const float nearest_post = 3.3f * clamp01(difficulty);
    const float endX = direction == Direction::Right ? rng().between(nearest_post, 3.45f)
                                                     : rng().between(-3.45f, -nearest_post);

    if (depth > 32) {
        _maxLeft = -3.5f;
        _maxRight = 3.5f;
    } else {
        // Curl towards the side aimed at gets less room. With the default curve, 20 deep and an
        // aim at 3.4 leave 3.5 * 3.5 / 15.5, about 0.79, while the other side keeps 3.5.
        const float room = 3.5f * clamp01(_animationCurve((depth - 16.5f) / 15.5f));
        _maxRight = lerp(3.5f, room, clamp01(endX / 3.4f));
        _maxLeft = lerp(-3.5f, -room, clamp01(-endX / 3.4f));
    }
    const float q = 0.95f * clamp01(curveLevel);
    const float left = rng().between(_maxLeft, q * _maxLeft), right = rng().between(q * _maxRight, _maxRight);
    const float curl = rng().below(2) == 0 ? left : right;
    EventChangeCurveRange.raise(curl);

    // Both branches give -11 at -22, so the bend point does not jump there.
    const float zMid = ball.z < -22 ? ball.z + 11 : ball.z * 0.5f;
    const std::vector<Vec3> controls{{endX, yEnd, 0}, {(endX + ball.x) * 0.5f + curl, yMid, zMid}, ball};
    const Vec3 guide = findPointInPathAtZ(easeType, controls, path_slices, path_guide_z);

    std::vector<Vec3> path;
    for (const Vec3& sample : eased_bezier(easeType, controls, path_slices)) {
        _debugPath.push_back(sample);
        if (sample.z < -_ballControlLimit) path.push_back(sample);
    }
    // The guide replaces the samples nearer the goal than the control limit, and the popped last
    // sample is the ball's own position. A ball starting inside that limit has only the guide to
    // pop, so its path is empty and path_step() does nothing.
    path.insert(path.begin(), guide);
    path.pop_back();
    return path;
}

Vec3 Kickball::findPointInPathAtZ(Ease ease_kind, const std::vector<Vec3>& points, int slide, float z) {
    const std::vector<Vec3> samples = eased_bezier(ease_kind, points, slide);
    // z falls along the samples, so the first one below the wanted z closes the segment to blend
    // in.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].z >= z) continue;
        const Vec3 before = samples[i - 1], after = samples[i];
        const float gap = after.z - before.z;
        return glm::mix(before, after, gap != 0 ? clamp01((z - before.z) / gap) : 0.0f);
    }
    return {};
}

void Kickball::path_step() {
    if (!_isShooting || !_isShootByAI || _ballPath.empty()) return;
    const Vec3 ball = _cachedTrans->position();
    while (_index > 0 && ball.z > _ballPath[static_cast<std::size_t>(_index)].z) --_index;
    // Past the last point the ball flies free; the index is never read below 0.
    if (ball.z > _ballPath[static_cast<std::size_t>(_index)].z) {
        _isShootByAI = false;
        return;
    }
    const Vec3 point = _ballPath[static_cast<std::size_t>(_index)];
    const Vec3 p = _ballParent->to_local(point), b = _cachedTrans->local_position();
    const Vec3 gap = p - b;
    const Vec3 d = glm::length(gap) > 1e-5f ? glm::normalize(gap) : Vec3{};
    const float yaw = std::atan2(d.x, d.z), pitch = std::atan2(d.y, d.z);
    // The rise that leads straight to the point at the fixed forward speed.
    const float wanted_rise = _zVelocity * std::tan(pitch);
    _isDown = yVelocityTarget > wanted_rise;
    yVelocityTarget = wanted_rise;
    angleZY = pitch * 180 / pi;
    _remainTimeToNextPointZ = std::abs(point.z - ball.z) / _ball->velocity.z;
    const Vec3 v = to_frame(_ball->velocity);
    // The share of the correction made in this frame: a point 0.25 s away closes a quarter of the
    // gap, one a second or more away all of it. A forward speed of zero gives no finite time and
    // counts as 1.
    const float t = std::isfinite(_remainTimeToNextPointZ) ? clamp01(_remainTimeToNextPointZ) : 1.0f;
    _ball->velocity =
        to_world({lerp(v.x, _zVelocity * std::tan(yaw), t), lerp(v.y, yVelocityTarget, t), _zVelocity});
}

}  // namespace games::penalty
