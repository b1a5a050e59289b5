/*
 * Moves the keeper along x in step with his animation, loads his animation sets by level, and
 * records his pose during a shot. After a kick sets _isShoot, each frame in which he stands works
 * out the dive afresh; the save state then carries him from beginX to endX, and a timed slide
 * follows. Switching between computer and player goes through Keeper_Level, which gives the
 * keeper's animator and the clone's the same level.
 */
#include "games/ballgames/penalty/keeper_travel.hpp"

#include "games/ballgames/penalty/find_goal.hpp"

namespace games::penalty {
namespace {

constexpr float starting_fly_distance = 0.5f;
constexpr float fly_distance_event_factor = 0.25f;
constexpr float side_step_margin = 0.7f;

}  // namespace

void KeeperFlyAnimations::on_create() {
    _isShoot = false;
    share = this;
}

void KeeperFlyAnimations::on_start() {
    start(start_up());
}

Routine KeeperFlyAnimations::start_up() {
    _goalKeeper = object().get<KeeperController>();
    _animator = object().get<Animator>();
    setFlyDistance(starting_fly_distance);
    Kick::EventShoot.subscribe(*this, [this] { eventShoot(); });
    findgoal::EventFinishShoot.subscribe(*this,
                                         [this](bool isGoal, Area area) { finishShoot(isGoal, area); });
    // IsAIControl goes through Keeper_Level::share and can reach KeeperDuplicate::share, so the
    // switch waits for the frame's end instead of running inside on_start.
    co_await end_of_frame();
    IsAIControl(true);
}

void KeeperFlyAnimations::IsAIControl(bool value) {
    _isAIControl = value;
    // setLevel leaves _previousLevel alone, so a spell at human_level does not lose the computer's
    // level.
    Keeper_Level::share->setLevel(value ? Keeper_Level::share->_previousLevel : Keeper_Level::human_level);
    EventChangeIsAIControl.raise(value);
}

void KeeperFlyAnimations::setFlyDistance(float distance) {
    _deltaDistance = distance;
    EventChangeFlyDistance.raise(distance * fly_distance_event_factor);
}

void KeeperFlyAnimations::reset() {
    justFinishSaving = false;
    _postSaveMoveDurationDeltaTime = 0;
    _isShoot = false;
}

void KeeperFlyAnimations::move_to_x(float x) {
    const Vec3 at = object().position();
    object().set_position({x, at.y, at.z});
}

// Splits the gap to the ball target into the reach b and the distance the body must travel. With b
// at 1 and _deltaDistance at 0.5, c is 1.5: a gap of 1.2 gives deltaX 0.2, and a gap of 3 is
// capped at 0.5. A gap below b makes deltaX negative, so he moves away from the target.
void KeeperFlyAnimations::calculateFlyingDistance() {
    const float a = _goalKeeper->_ballTarget->position().x - object().position().x;
    _sign = a < 0 ? -1.0f : 1.0f;
    const float b = _goalKeeper->_direction == 0 ? KeeperDuplicate::share->nearDistanceRight
                                                 : KeeperDuplicate::share->nearDistanceLeft;
    const float c = b + _deltaDistance;
    if (_isAIControl) {
        _animator->set_int("move", 0);
        // Side steps begin before the gap reaches c, in that example beyond 1.5 - 0.35 = 1.15. A
        // target at greater x gives -1, the value MoveGKToLeft sends.
        if (std::abs(a) > c - side_step_margin * _deltaDistance)
            _animator->set_int("move", static_cast<int>(-_sign));
    }
    deltaX = std::min(std::abs(a), c) - b;
    beginX = object().position().x;
    _postSaveMoveSpeed = 2 * deltaX;
    endX = beginX + deltaX * _sign;
}

void KeeperFlyAnimations::on_frame() {
    const std::string& state = _animator->state_name();
    if (_isShoot) {
        if (is_standing(state)) {
            calculateFlyingDistance();
        } else if (state == "save") {
            const float time = _animator->normalised_time();
            // Re-aiming restarts beginX at his current position, so the curve then applies to the
            // way still left. From halfway on, endX is fixed.
            if (time < 0.5f && _superGoalKeeper) calculateFlyingDistance();
            normalizedTime = time;
            valX = beginX + (endX - beginX) * clamp01(_curve(time));
            move_to_x(valX);
            isSaving = true;
            justFinishSaving = false;
        } else {
            isSaving = false;
        }
        // Catches the change from saving to not saving, so the slide starts once per save.
        if (previousIsSaving && !isSaving) justFinishSaving = true;
        previousIsSaving = isSaving;
    } else if (_isAIControl && _animator->is_enabled()) {
        _animator->set_int("move", 0);
    }
    if (justFinishSaving) moveAfterSave();
    if (!_isAIControl && is_standing(state) && input().touches().empty() && _animator->is_enabled())
        _animator->set_int("move", 0);
}

// The speed was set to 2 * deltaX at the last aim, so a deltaX of 0.5 slides him about 1 unit over
// the default duration of 1. When time is up, _isShoot is cleared too, which ends the aiming.
void KeeperFlyAnimations::moveAfterSave() {
    _postSaveMoveDurationDeltaTime += game_time().delta();
    if (_postSaveMoveDurationDeltaTime >= _postSaveMoveDuration) {
        justFinishSaving = false;
        _postSaveMoveDurationDeltaTime = 0;
        _isShoot = false;
    }
    move_to_x(object().position().x + game_time().delta() * _postSaveMoveSpeed * _sign);
}

void Keeper_Level::on_create() {
    _previousLevel = 0;
    share = this;
}

void Keeper_Level::on_start() {
    _animatorClone = KeeperDuplicate::share->object().get<Animator>();
}

// The index must be valid in both lists, so human_level needs at least 14 entries in each. A bad
// level is logged and the current set stays.
void Keeper_Level::setLevel(int level) {
    if (level < 0 || level >= std::ssize(_animatorControllers) ||
        level >= std::ssize(_animatorControllerClones)) {
        log_warning("no keeper animation set {}", level);
        return;
    }
    level_ = level;
    const auto apply = [](Animator& animator, const AnimationSet& set) {
        // Old states go first so that sets do not pile up; rebind follows once the new ones exist.
        animator.clear_states();
        set(animator);
        animator.rebind();
    };
    apply(*_animator, _animatorControllers[static_cast<std::size_t>(level)]);
    if (!_animatorClone) _animatorClone = KeeperDuplicate::share->object().get<Animator>();
    apply(*_animatorClone, _animatorControllerClones[static_cast<std::size_t>(level)]);
}

Bone_Data Bone_Data::of(const ArmSystem& arm) {
    const auto pose = [](const Ref<Object>& bone) {
        return bone ? PRData{bone->local_position(), bone->local_rotation()} : PRData{};
    };
    return {pose(arm.bone1), pose(arm.bone2), pose(arm.bone3)};
}

void Keeper_Record::on_start() {
    Kick::EventDidPrepareNewTurn.subscribe(*this, [this] { OnPreparedNextTurn(); });
    Kick::EventShoot.subscribe(*this, [this] { OnShoot(); });
    KeeperController& keeper = *KeeperController::share;
    _animatorGK = keeper._animator;
    _transGK = keeper.object();
    armLeft = keeper.armLeft;
    armRight = keeper.armRight;
}

void Keeper_Record::OnShoot() {
    shouldCapture = true;
    positionGK.clear();
    boneLeftRecord.clear();
    boneRightRecord.clear();
    _deltaTimeRecord.clear();
    _animatorGK->start_recording();
}

void Keeper_Record::OnPreparedNextTurn() {
    shouldCapture = false;
    ballNearLimit = Kick::share->_ballControlLimit * -0.5f;
    _animatorGK->stop_recording();
}

// Adds one entry to each list per frame, so an index means the same frame in all four. OnShoot
// must therefore clear them together.
void Keeper_Record::on_late_frame() {
    if (!shouldCapture) return;
    positionGK.push_back(_transGK->position());
    boneLeftRecord.push_back(Bone_Data::of(armLeft));
    boneRightRecord.push_back(Bone_Data::of(armRight));
    _deltaTimeRecord.push_back(game_time().delta());
}

void Keeper_Record::ApplyBoneRecordedData(const ArmSystem& solver, const Bone_Data& boneData) {
    const std::pair<const Ref<Object>*, Quat> bones[] = {{&solver.bone1, boneData.bone1.rot},
                                                         {&solver.bone2, boneData.bone2.rot},
                                                         {&solver.bone3, boneData.bone3.rot}};
    for (const auto& [bone, rotation] : bones) {
        if (*bone) (*bone)->set_local_rotation(rotation);
    }
}

Routine Keeper_Record::Reset() {
    co_await end_of_frame();
    _animatorGK->set_enabled(false);
    co_await end_of_frame();
    _animatorGK->set_enabled(true);
}

}  // namespace games::penalty
