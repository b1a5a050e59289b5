/*
 * Carries the camera up with the ring and lays a fading shake over that climb. CameraFollow moves
 * its own object in world space, while CameraShake moves only a local position, so on a camera
 * that hangs below the follower the two add up. BreakEffect reaches the shake through its static
 * instance, so a CameraShake must have been created first.
 */
#include "games/ballgames/cornpipe/camera_rig.hpp"

#include "games/ballgames/cornpipe/corn_pipe_manager.hpp"

namespace games::cornpipe {

namespace {
constexpr float shake_easing = 0.3f;
constexpr float burst_shake = 2, burst_life = 5, burst_rise = 0.8f;
}  // namespace

void CameraFollow::on_create() {
    if (!target) {
        set_enabled(false);
        return;
    }
    offset = object().position() - target->position();
}

void CameraFollow::on_late_frame() {
    if (CornPipeManager::instance->gamestarted) object().set_position(target->position() + offset);
}

void CameraShake::on_create() {
    instance = *this;
    if (!camTransform) camTransform = main_camera().object();
}

void CameraShake::on_enable() {
    originalPos = camTransform->local_position();
}

void CameraShake::on_frame() {
    if (shakeDuration > 0) {
        // The reach shrinks with the time left: the factor is 0.7 * 2 = 1.4 as a burst's shake
        // begins and 0.7 with one second to go.
        const Vec3 wanted = originalPos + rng().in_sphere() * shakeAmount * shakeDuration;
        camTransform->set_local_position(blend(camTransform->local_position(), wanted, shake_easing));
        shakeDuration -= game_time().delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->set_local_position(originalPos);
    }
}

void BreakEffect::on_create() {
    CameraShake::instance->Shake(burst_shake);
    for (const Ref<Body>& piece : cutterPieces) {
        const Vec3 outwards = unit(piece->object().position() - object().position());
        const Vec3 direction = unit(Vec3{outwards.x, burst_rise, outwards.z});
        piece->velocity = direction * explosionForce * rng().between(0.5f, 1.5f);
        piece->angular_velocity = direction * explosionForce * rng().between(-1.5f, 1.5f);
    }
    call_after(burst_life, [self = Ref<Object>(object())] { destroy(self); });
}

}  // namespace games::cornpipe
