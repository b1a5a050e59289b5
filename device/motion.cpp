/*
 * Feeds the input the phone's tilt each frame, with a short back-and-forth jolt on top after a
 * shake.
 */
#include "device/motion.hpp"

#include "engine/input/input.hpp"

namespace desktop {
namespace {

using engine::Vec3;

constexpr int shake_frames = 4;
const Vec3 shake_jolt{2.4f, 1.2f, 1.6f};
const Vec3 lying_flat{0, 0, -1};

}  // namespace

void Motion::shake() {
    // A shake during a shake starts the count again and doesn't add to it.
    shake_frames_left_ = shake_frames;
}

void Motion::feed_input() {
    Vec3 jolt{};
    // Compared before it is lowered: counts 4 and 3 push one way, 2 and 1 the other, and at 0 only
    // the tilt remains.
    if (shake_frames_left_ > 0) jolt = shake_frames_left_-- > shake_frames / 2 ? shake_jolt : -shake_jolt;
    // The rotation follows the tilt alone, so a shake moves the phone without turning it.
    engine::input().feed_motion(tilt + jolt, engine::rotation_between(tilt, lying_flat));
}

}  // namespace desktop
