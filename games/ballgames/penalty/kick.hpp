#pragma once

#include "games/ballgames/penalty/shot.hpp"

namespace games::penalty {

using Curve = std::function<float(float)>;

/// The ball's behaviour: an upward swipe kicks it towards where the finger points, further finger
/// movement bends it for a while, and its forward speed stays the same until it hits something.
class Kick : public Behaviour {
public:
    static inline Ref<Kick> share;

    static inline Event<> EventShoot;
    static inline Event<> EventDidPrepareNewTurn;
    static inline Event<float> EventChangeSpeedZ, EventChangeBallZ, EventChangeBallX, EventChangeBallLimit;
    static inline Event<const Contact&> EventContact;

    /// After-touch works while the ball's z is below minus this.
    float _ballControlLimit = 8;
    Ref<Object> _ballTarget;
    Ref<Body> _ball;
    Ref<Object> _ballShadow;
    Ref<Trail> _effect;
    bool _enableTouch = true;
    bool _isInTutorial = false;

    float minDistance = 100;
    float factorUp = 0.012f, factorDown = 0.003f, factorLeftRight = 0.025f;
    float factorLeftRightMultiply = 0.8f;
    float factorUpConstant = 16.32f, factorDownConstant = 5.76f, factorLeftRightConstant = 15.04f;
    float _zVelocity = 24;
    float _speedMin = 18, _speedMax = 30;
    float _distanceMinZ = 16.5f, _distanceMaxZ = 35;
    float _distanceMinX = -25, _distanceMaxX = 25;

    bool _isShoot = false;
    bool _isShooting = false;
    bool _canControlBall = false;

    float BallPositionX() const { return _ballPostitionX; }
    void BallPositionX(float x) { _ballPostitionX = x; }
    float BallPositionZ() const { return _ballPostitionZ; }
    void BallPositionZ(float z) { _ballPostitionZ = z; }

    void calculateFactors();
    void mouseBegin(Vec3 pos);
    void mouseMove(Vec3 pos);
    void mouseEnd() {}
    void enableEffect();
    void enableTouch() { _enableTouch = true; }
    void disableTouch();

    virtual void goalEvent(bool isGoal, Area area);
    virtual void reset();
    virtual void reset(float x, float z);

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_step() override;
    void on_late_frame() override;
    void on_contact(const Contact& contact) override;

protected:
    /// The kicker's own frame step: swipes, and the hold on the forward speed.
    void kicker_frame();
    Routine disable_touch_at_frame_end();
    Vec3 to_frame(Vec3 world) const { return glm::inverse(_ballParent->rotation()) * world; }
    Vec3 to_world(Vec3 in_frame) const { return _ballParent->rotation() * in_frame; }

    Ref<Camera> _mainCam;
    Ref<Object> _cachedTrans, _ballParent;
    Vec3 beginPos{}, _prePos{}, _curPos{};
    float screenWidth = 0, screenHeight = 0;
    float _ballPostitionZ = -10, _ballPostitionX = 0;
};

/// One row of shot heights of the computer's path, by distance.
struct DataShootball {
    float _distance, _yMid_Min, _yEnd_Min_When_Mid_Min, _yEnd_Max_When_Mid_Min, _yMid_Max,
        _yEnd_Min_When_Mid_Max, _yEnd_Max_When_Mid_Max;
};

/// The kicker of this game: adds the goal trigger, and a shot of its own along a curved path to a
/// random point of the goal mouth, for when the player keeps goal.
class Kickball : public Kick {
public:
    static inline Ref<Kickball> shareAI;
    static inline Event<float> EventChangeCurveRange;

    /// The goal trigger is armed while set.
    bool goal = true;
    bool willBeShootByUser = true;
    bool _isShootByAI = false;

    std::vector<Vec3> _ballPath;
    int _index = 0;
    float _remainTimeToNextPointZ = 0;
    float yVelocityTarget = 0;
    float angleZY = 0;
    bool _isDown = false;
    float _maxLeft = 0, _maxRight = 0;
    float _curveLevel = 0.6f;
    float _difficulty = 0.5f;
    Direction _shootDirection = Direction::Both;
    std::vector<Vec3> _debugPath;
    Ease easeType = Ease::InOutCubic;
    /// Curl room by normalised depth.
    Curve _animationCurve = [](float t) { return clamp01(t); };
    std::vector<DataShootball> dataShootAI{
        {16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f}, {19, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},
        {21, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},     {23, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
        {27, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},     {35, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f},
    };

    void shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }
    void shoot(Direction shootDirection, float curveLevel, float difficulty);
    std::vector<Vec3> createPath(Direction direction, float curveLevel, float difficulty, Vec3 ballPosition);
    static Vec3 findPointInPathAtZ(Ease ease, const std::vector<Vec3>& points, int slide, float z);
    /// The heights of the row for a distance, blended between its neighbours.
    DataShootball heights_at(float distance) const;

    void goalEvent(bool isGoal, Area area) override;
    void reset() override;
    void reset(float x, float z) override;

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(Object& other) override;

private:
    void path_step();
    void goalcelebration();
};

/// Samples of a Bezier curve whose every interpolation is eased: `slices` + 2 points from the first
/// control point to the last.
std::vector<Vec3> eased_bezier(Ease ease, const std::vector<Vec3>& points, int slices);

}  // namespace games::penalty
