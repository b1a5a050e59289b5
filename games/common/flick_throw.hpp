#pragma once

#include "games/common/game.hpp"

namespace games {

/// Marks a ball that a `FlickThrow` can take hold of, once.
class FlickBall : public Behaviour {
public:
    /// The player has pressed on it.
    bool isActive = false;

    void ChangeActive() { isActive = true; }
};

/// Press on a ball, drag and let go: the quicker the flick, the harder the throw.
class FlickThrow : public Behaviour {
public:
    enum class ShotState { Charging, Ready, DirectionAndPower };

    Ref<Camera> cameraForShooter;
    Template ballPrefab;
    Ref<Object> shotPoint;
    Ref<Object> parentobj;
    /// How far in front of the camera the aim point lies.
    float targetZ = 12;
    float shotPowerMin = 3;
    float shotPowerMax = 12;
    /// Divided by the speed, it lifts the aim point, so slow throws go up more steeply.
    float offsetY = 100;
    float shotTimeMin = 0.2f;
    float shotTimeMax = 0.55f;
    float torque = 30;
    /// A new ball starts this far behind `shotPoint`, and is rolled forward by this impulse.
    float offsetZShotPoint = 1;
    float powerToRoll = 2;
    /// A flick that lasts longer loses its ball.
    float timeoutForShot = 5;

    /// Of the last throw.
    float shotPower = 0;
    Vec3 direction{};
    /// The ball that is waiting or held.
    Ref<Object> objBall;
    ShotState state = ShotState::Charging;
    Event<Object&> ball_pressed, ball_thrown;

    void on_frame() override;

protected:
    /// Each frame while `Charging`.
    virtual void charge_ball() = 0;
    /// Each frame while in `DirectionAndPower`.
    virtual void check_flick();
    /// After a release or a timeout, when there is no ball any more.
    virtual void end_flick() { state = ShotState::Charging; }
    /// A waiting or held ball must not move.
    virtual void hold_still();

    /// Makes a ball behind the throwing point and sets it rolling.
    Object& roll_in_ball();
    /// `Ready`, once the ball is near enough to the throwing point.
    void catch_ball();

private:
    void check_press();
    void shoot(float flick_seconds);

    float startTime = 0;
    /// Where the ball was pressed, until the pointer moves from there.
    std::optional<Vec2> touchPos;
};

}  // namespace games
