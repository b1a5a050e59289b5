#pragma once

#include "games/ballgames/penalty/keeper.hpp"

namespace games::penalty {

/// Carries the keeper along x while the dives play: side steps before, the travel of the dive, and
/// a slide after it. Also switches between computer and human control.
class KeeperFlyAnimations : public Behaviour {
public:
    static inline Ref<KeeperFlyAnimations> share;
    static inline Event<float> EventChangeFlyDistance;
    static inline Event<bool> EventChangeIsAIControl;

    Ref<KeeperController> _goalKeeper;
    Ref<Animator> _animator;
    float _deltaDistance = 1;
    /// Re-aims during the first half of the save.
    bool _superGoalKeeper = true;
    bool _isShoot = false;
    /// Travel progress over the save's normalised time.
    Curve _curve = [](float t) { return ease(Ease::OutCubic, fraction_between(0.1f, 0.6f, t)); };
    float deltaX = 0, beginX = 0, endX = 0;
    float _postSaveMoveSpeed = 1, _postSaveMoveDuration = 1, _postSaveMoveDurationDeltaTime = 0;
    float _sign = 1;
    bool previousIsSaving = false, isSaving = false, justFinishSaving = false;
    float normalizedTime = 0, valX = 0;

    bool IsAIControl() const { return _isAIControl; }
    void IsAIControl(bool value);
    void setFlyDistance(float distance);
    void MoveGKToLeft() { _animator->set_int("move", -1); }
    void MoveGKToRight() { _animator->set_int("move", 1); }
    void eventShoot() { _isShoot = true; }
    void finishShoot(bool, Area) { _isShoot = false; }
    void reset();
    void calculateFlyingDistance();
    void moveAfterSave();

    void on_create() override;
    void on_start() override;
    void on_frame() override;

private:
    Routine start_up();
    void move_to_x(float x);

    bool _isAIControl = false;
};

/// Sets up an animator with one set of states.
using AnimationSet = std::function<void(Animator&)>;

/// Chooses the keeper's animation set by level; set 13 is the keeper that the player moves.
class Keeper_Level : public Behaviour {
public:
    static constexpr int human_level = 13;
    static inline Ref<Keeper_Level> share;

    std::vector<AnimationSet> _animatorControllers, _animatorControllerClones;
    Ref<Animator> _animator;
    int _previousLevel = 0;

    void setLevel(int level);
    void setGKControlByHuman() { setLevel(human_level); }
    void setGKPreviousLevel() { setLevel(_previousLevel); }
    int level() const { return level_; }

    void on_create() override;
    void on_start() override;

private:
    Ref<Animator> _animatorClone;
    int level_ = -1;
};

/// A position and a rotation.
struct PRData {
    Vec3 pos{};
    Quat rot = no_rotation;
};

/// One arm's three bones, as local poses.
struct Bone_Data {
    PRData bone1, bone2, bone3;

    static Bone_Data of(const ArmSystem& arm);
};

/// Captures the keeper's position and arm bones frame by frame during each shot.
class Keeper_Record : public Behaviour {
public:
    static inline Ref<Keeper_Record> share;

    bool shouldCapture = false;
    float ballNearLimit = 1;
    std::vector<Vec3> positionGK;
    std::vector<Bone_Data> boneLeftRecord, boneRightRecord;
    std::vector<float> _deltaTimeRecord;

    void OnShoot();
    void OnPreparedNextTurn();
    static void ApplyBoneRecordedData(const ArmSystem& solver, const Bone_Data& boneData);
    /// Switches the keeper's animator off for one frame.
    Routine Reset();

    void on_create() override { share = this; }
    void on_start() override;
    void on_late_frame() override;

private:
    Ref<Animator> _animatorGK;
    Ref<Object> _transGK;
    ArmSystem armLeft, armRight;
};

}  // namespace games::penalty
