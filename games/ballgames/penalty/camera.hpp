#pragma once

#include "games/ballgames/penalty/shot.hpp"

namespace games::penalty {

/// Turns its object smoothly to keep a target in view.
class LookAt : public Behaviour {
public:
    Ref<Object> target;
    float damping = 6;
    bool smooth = true;

    void on_late_frame() override;
};

/// Puts the camera behind the ball at every turn, facing the goal, and lets it follow the ball
/// from the kick on.
class BallCameraManager : public Behaviour {
public:
    static inline Ref<BallCameraManager> share;
    static inline Event<> EventReset, EventBeginIntroMovement, EventEndIntroMovement;

    Ref<Object> _cameraMain;
    Ref<Camera> _cameraMainComponent;
    int _FOVportrait = 60, _FOVlandscape = 60;
    float cameraMainDistanceToBall = -5;
    float cameraMainY = 1.7f;
    bool _isCameraMoving = false;
    float _currentFOV = 60;

    void eventShoot() { MoveCameraWhenShoot(); }
    void MoveCameraWhenShoot();
    void reset();
    Routine resetPosition();

    void on_create() override;
    void on_start() override;
};

/// Plays every few shots in slow motion once the ball nears the goal.
class SlowMovemnt : public Behaviour {
public:
    static inline Ref<SlowMovemnt> share;

    bool _slowMotion = false;
    float _slowMotionRange = 3;
    float _slowMotionTimeScale = 0.1f;
    /// In real seconds.
    float _slowMotionTime = 6;
    float _slowMotionTimeCount = 0;
    bool _slowMotionActive = false;
    int _count = 0;
    /// "Sometimes" (every `_slowMotionAfterCount`-th shot) or "Always"; anything else never.
    std::string _mode = "Sometimes";
    int _slowMotionAfterCount = 4;
    float _currentTimeScale = 1;

    void eventShootStart();
    void reset();
    void pause();
    void unPause();
    bool is_paused() const { return is_paused_; }

    void on_create() override;
    void on_start() override;
    void on_step() override;

private:
    bool is_paused_ = false;
};

}  // namespace games::penalty
