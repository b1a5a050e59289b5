/*
 * Takes a ball from its arrival to the throw. A subclass brings one up in `charge_ball`, a press
 * marks it, the pointer's first movement starts the clock, and then a release throws it or a
 * timeout destroys it. Either way the ball is let go of, and `end_flick` chooses the next state.
 */
#include "games/common/flick_throw.hpp"

namespace games {
namespace {

constexpr float catching_distance = 0.2f;
constexpr float press_reach = 100;

}  // namespace

void FlickThrow::on_frame() {
    if (state == ShotState::DirectionAndPower) {
        check_flick();
    } else {
        if (state == ShotState::Charging) charge_ball();
        // Also checked while `Charging`, so a ball can be taken while it still rolls.
        check_press();
    }
    // Comes last, when a throw has already cleared `objBall`; otherwise the ball just thrown would
    // be stopped.
    hold_still();
}

void FlickThrow::hold_still() {
    if (state != ShotState::Charging && objBall) objBall->get<Body>().stop();
}

Object& FlickThrow::roll_in_ball() {
    const Vec3 start = shotPoint->to_world(shotPoint->local_position() - axis::forward * offsetZShotPoint);
    objBall = instantiate(ballPrefab, start, shotPoint->rotation(), parentobj.get());
    objBall->get<Body>().add_impulse(shotPoint->forward() * powerToRoll);
    return *objBall;
}

void FlickThrow::catch_ball() {
    if (glm::distance(shotPoint->position(), objBall->position()) > catching_distance) return;
    state = ShotState::Ready;
    objBall->set_position(shotPoint->position());
}

void FlickThrow::check_press() {
    if (touchPos) {
        if (input().pointer() == *touchPos) return;
        touchPos.reset();
        startTime = game_time().now();
        state = ShotState::DirectionAndPower;
        return;
    }
    if (!input().pointer_pressed()) return;
    const auto hit =
        physics().raycast(cameraForShooter->ray_through(input().pointer()), {.max_distance = press_reach});
    auto* ball = hit ? hit->object->try_get<FlickBall>() : nullptr;
    if (!ball || ball->isActive) return;
    ball->ChangeActive();
    shotPower = 0;
    touchPos = input().pointer();
    ball_pressed.raise(ball->object());
}

void FlickThrow::check_flick() {
    const float elapsed = game_time().now() - startTime;
    // Tested before the timeout, so a release on the frame when time runs out still throws.
    if (input().pointer_released()) {
        if (objBall) shoot(elapsed);
    } else if (elapsed > timeoutForShot) {
        destroy(objBall);
    } else {
        return;
    }
    objBall = nullptr;
    end_flick();
}

void FlickThrow::shoot(float flick_seconds) {
    // With the default values a flick of 0.2 s gives 12, 0.375 s gives 7.5 and 0.55 s gives 3.
    shotPower = blend(shotPowerMax, shotPowerMin, fraction_between(shotTimeMin, shotTimeMax, flick_seconds));
    // A power of 12 lifts the aim by 8.3 and a power of 3 by 33, so the power must never reach
    // zero.
    const Vec3 aim =
        cameraForShooter->screen_to_world(input().pointer(), targetZ) + axis::up * (offsetY / shotPower);
    direction = unit(aim - shotPoint->position());

    auto& ballRigidbody = objBall->get<Body>();
    ballRigidbody.velocity = direction * shotPower;
    ballRigidbody.add_torque(-shotPoint->right() * torque);
    ball_thrown.raise(*objBall);
}

}  // namespace games
