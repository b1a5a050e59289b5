#pragma once

#include "games/ballgames/penalty/kick.hpp"

namespace games::penalty {

/// The keeper's states in which he stands on his feet.
inline bool is_standing(const std::string& state) {
    return state == "idle" || state == "move left" || state == "move right";
}

/// The three bones of one arm, shoulder outwards.
struct ArmSystem {
    Ref<Object> bone1, bone2, bone3;

    Limb limb() const { return {bone1, bone2, bone3}; }
};

/// Predicts, every physics step of a flight, where the ball will cross the goal plane, and puts
/// its marker there.
class BallDstination : public Behaviour {
public:
    static inline Ref<BallDstination> share;

    Ref<Object> _ball, _ballTarget, _ballTargetPrevious;
    /// A point of the goal plane; its up axis is the plane's normal.
    Ref<Object> _endPoint;
    Vec3 _previousPos{};
    bool _isShoot = false;

    void event_shoot() { _isShoot = true; }
    void shootFinish(bool, Area) { _isShoot = false; }

    void on_create() override { share = this; }
    void on_start() override;
    void on_step() override;

private:
    Ref<Body> _ballRigidBody;
};

/// Turns the marker's offset into the blend parameters of the dives, starts a dive when the ball is
/// one dive away, bends the hands to the marker, and places the keeper at each turn.
class KeeperController : public Behaviour {
public:
    static inline Ref<KeeperController> share;
    static inline Event<> EventBallHitGK;

    Ref<Object> _ball, _ballTarget;
    float _weight = 1;
    Ref<Animator> _animator, _animatorSave;
    /// Hand reach over the save's normalised time, and over the depth between marker and ball.
    Curve vantorFreeHitWeight, distanceWeight;
    ArmSystem armLeft, armRight;

    bool isShot = false;
    bool isEvaluateTarget = true;
    bool updateParams = true;
    float hitWeight = 0;
    float _height = 0, _distance = 0, _direction = 0;
    float _minDistance = 0.4f, _maxDistance = 2.4f;
    float _minHeight = 0.3f, _maxHeight = 1.8f;
    float _predictFactor = 2;
    float _startTime = 0;
    float _delayFactor = 1;
    float _goalKeeperZ = keeper_line_z;
    bool updateFrame = false;
    float _speedBall = 0;
    Vec3 _previousPos{};
    float _jumpDuration = 1;
    float _timeLeftForBallToReachEndPoint = 0;
    bool _isJumped = true;
    bool _updateDirection = false;
    bool _isShootEnd = true;
    float trueLength = 0;
    /// 1 until the ball touches the keeper or the frame this turn.
    int _isTouchedTheBall = 1;

    void reset();
    void eventShootBegin();
    void eventShootFinish(bool, Area) { _isShootEnd = true; }
    void evaluateTarget();
    void updateParamToAnimator();
    void checkJump();
    void doJump(float startTime);
    void placeGK();
    float GetHitWeight(const Curve& curve) const;
    void UpdateIK() { hitWeight = GetHitWeight(vantorFreeHitWeight); }
    /// Only an animation event of an idle clip would call it; this keeper's idle clip has none.
    void onAnimEnd_Idle() { reset(); }
    /// A collider of the keeper was touched.
    void touched(Object& other);

    void on_create() override;
    void on_start() override;
    void on_step() override;
    void on_frame() override;
    void on_late_frame() override;

private:
    void reach_with_hands();
    bool is_saving() const;
};

/// On each of the keeper's colliders: passes a touch on to the keeper.
class KeeperBone : public Behaviour {
public:
    void on_contact(const Contact& contact) override {
        if (KeeperController::share) KeeperController::share->touched(contact.other);
    }
};

/// A hidden clone of the keeper in the pose of a full dive, whose hands measure the reach.
class KeeperDuplicate : public Behaviour {
public:
    static inline Ref<KeeperDuplicate> share;

    Ref<Object> _pointLeft, _pointRight;
    float nearDistanceLeft = 0, nearDistanceRight = 0;

    void on_create() override;
    void on_step() override;

private:
    Ref<Object> cacheTrans;
};

}  // namespace games::penalty
