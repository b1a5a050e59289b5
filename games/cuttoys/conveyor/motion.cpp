/*
 * Turns sudden changes of position into motion: a child trails its parent along x, the seen blade
 * eases after the knife in y, and a belt drags whatever touches it. The two followers compare
 * themselves with their target in each late frame and close part of the gap. Their events let
 * belts and sounds keep step with what is seen.
 */
#include "games/cuttoys/conveyor/motion.hpp"

#include "games/cuttoys/conveyor/game_manager_cut.hpp"
#include "games/cuttoys/conveyor/swipe_detector.hpp"

namespace games::conveyor {
namespace {

constexpr float glide_rate = 16, slowest_glide = 0.3f, fastest_glide = 5;
constexpr float spring_rate = 18, slowest_spring = 0.5f;
constexpr float belt_speed = 0.75f, belt_grip = 0.35f, belt_overrun = 0.4f, slats_per_unit = 2.7f;

}  // namespace

void Glide::on_late_frame() {
    const float target = object().parent()->position().x;
    // A gap of 0.1 gives 1.6 units a second. Below a gap of about 0.02 the minimum speed takes
    // over, so the glide arrives instead of creeping.
    const float speed = std::clamp(std::abs(target - x_) * glide_rate, slowest_glide, fastest_glide);
    move_to_x(move_towards(x_, target, speed * game_time().delta()));
}

void Glide::move_to_x(float x) {
    if (x != x_) moved.raise(x - x_);
    x_ = x;
    // x_ is a world position, so the lag cancels the parent's jump: with the parent at -1 and x at
    // -1.5 it is -0.5.
    const Vec3 lag{x - object().parent()->position().x, 0, 0};
    if (lag != object().local_position()) object().set_local_position(lag);
}

void BladeFollower::on_late_frame() {
    constexpr float raised = SwipeDetector::raised_height;
    // Between two blocks it gets out of the way, wherever the finger is.
    const float target = GameManagercut::instance->touch ? knife_->position().y : raised;
    const float height = object().position().y;
    // On the way down the difference is negative and this becomes a small rise, but the min()
    // below then drops the blade straight to the target.
    const float rise = std::max((target - height) * spring_rate, slowest_spring) * game_time().delta();
    object().set_position({0, std::min(target, height + rise), 0});
    if (std::exchange(was_raised_, target >= raised) && target < raised) started_down.raise();
}

void RunningBelt::on_contact(const Contact& contact) {
    hit.raise(std::abs(contact.relative_velocity.y));
}

void RunningBelt::on_contact_stay(const Contact& contact) {
    Vec3& velocity = contact.other.get<Body>().velocity;
    velocity = blend(velocity, object().right() * belt_speed + axis::up * velocity.y, belt_grip);
    // Renewed by each contact, so the belt runs on for 0.4 s after the last one.
    running_for_ = belt_overrun;
}

void RunningBelt::on_frame() {
    if (running_for_ <= 0) return;
    running_for_ -= game_time().delta();
    float& offset = object().get<MeshRenderer>().material->texture_offset.x;
    offset = wrap(offset - belt_speed * slats_per_unit * game_time().delta(), 1);
}

}  // namespace games::conveyor
