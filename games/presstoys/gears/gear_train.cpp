/*
 * Turns a train of gears by dragging, and swings the camera round it. A touch that begins on a
 * gear makes activategear enable that gear's dragAndRotate, which turns the whole train until the
 * fingers lift and then disables itself. A touch that begins on nothing pickable goes to CamMover
 * instead, which eases its pivot towards the yaw and tilt it has gathered. The `activate` flag and
 * the sound source are shared through activategear::instance.
 */
#include "games/presstoys/gears/gear_train.hpp"

#include "games/common/view.hpp"

namespace games::gears {
namespace {

// A drag of 100 pixels turns the first gear by 10 degrees.
constexpr float degrees_per_pixel = 0.1f;
constexpr float pitch_spread_across = 0.1f, pitch_spread_upwards = 0.5f;
constexpr float steepest_tilt = 85;
/// The yaw never rests on a multiple of this.
constexpr float square_yaw = 45;

}  // namespace

void activategear::on_frame() {
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    if (touch.phase != TouchPhase::Began) return;
    Object* gear = pick_tagged(touch.position, "gear");
    if (!gear) return;
    gear->get<dragAndRotate>().set_enabled(true);
    activate = true;
    picked.raise(*gear);
}

void activategear::Playsound(const Sound& clip, float pitch, float randomPitch, bool waitForComplete) {
    // Without waitForComplete a clip that is still playing gives way to the new one.
    if (waitForComplete && mysource->is_playing()) return;
    mysource->pitch = pitch + decoration_rng().between(-randomPitch, randomPitch);
    mysource->sound = clip;
    mysource->play();
}

void dragAndRotate::on_frame() {
    const std::vector<Touch>& touches = input().touches();
    // This also holds for an empty list, so a drag ends even if the frame with the lifted finger
    // was not seen.
    if (std::ranges::all_of(touches, &Touch::is_over)) {
        activategear::instance->activate = false;
        return set_enabled(false);
    }
    // A second finger pauses the turning without ending the drag.
    if (!activategear::instance->activate || touches.size() != 1 || touches[0].phase != TouchPhase::Moved)
        return;

    const Vec2 movement = touches[0].delta;
    if (oneaxisp) turn_train(-movement.x, pitch_spread_across);
    if (oneaxisn) turn_train(movement.x, pitch_spread_across);
    if (twoaxisp) turn_train(movement.y, pitch_spread_upwards);
    if (twoaxisn) turn_train(-movement.y, pitch_spread_upwards);
}

// Neighbours in `gears` turn opposite ways, as meshed gears do, so the list must follow the order
// of the train. 50 pixels give 5, -5, 5 degrees and so on.
void dragAndRotate::turn_train(float first_gear_pixels, float random_pitch) {
    float degrees = first_gear_pixels * degrees_per_pixel;
    for (const Ref<Object>& gear : gears) {
        gear->rotate_by({degrees, 0, 0});
        degrees = -degrees;
    }
    activategear& picker = *activategear::instance;
    picker.Playsound(picker.myclip, 1, random_pitch, false);
}

void CamMover::on_start() {
    fit_camera_to_width(rink->size.x);
}

void CamMover::on_late_frame() {
    if (!input().touches().empty()) follow(input().touches().front());
    // A yaw of exactly 0, 45 or -90 moves on by one degree; others stay as they are.
    if (std::fmod(x, square_yaw) == 0) ++x;

    Object& pivot = *object().parent();
    Quat target = euler(0, x, y);
    // A quaternion and its negative are the same rotation. Choosing the one nearer the present
    // rotation makes the blend take the short way round.
    if (glm::dot(pivot.rotation(), target) < 0) target = -target;
    // The clamp keeps a long frame from overshooting, and normalising restores the unit length
    // that lerp loses.
    pivot.set_rotation(
        glm::normalize(glm::lerp(pivot.rotation(), target, clamp01(game_time().delta() * speed))));
}

void CamMover::follow(const Touch& touch) {
    if (touch.is_over()) rotating = false;
    // Decided once, when the finger lands, so a drag that starts on a gear does not swing the
    // camera even if it slides off.
    if (touch.phase == TouchPhase::Began) rotating = !physics().pick(touch.position);
    if (touch.phase != TouchPhase::Moved || !rotating) return;
    const Vec2 swing = touch.delta * game_time().delta() * speed;
    x += swing.x;
    // The tilt stops short of straight up or down, while the yaw may run round without limit.
    y = std::clamp(y - swing.y, -steepest_tilt, steepest_tilt);
}

}  // namespace games::gears
