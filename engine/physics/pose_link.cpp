/*
 * Tells simulated moves from outside ones by the object's pose version, and smooths drawing
 * between steps. Each step calls take_outside_move first, which starts a new interval, and then
 * write may set its end.
 */
#include "engine/physics/pose_link.hpp"

namespace engine {

bool Pose::is_near(const Pose& other) const {
    constexpr float position_noise = 1e-5f, angle_noise = 0.002f;
    // The tolerance grows with distance from the origin: at length 99 it is 0.001.
    return glm::distance(position, other.position) <= position_noise * (1 + glm::length(position)) &&
           angle_between(rotation, other.rotation) <= angle_noise;
}

std::optional<Pose> PoseLink::take_outside_move(const Object& object) {
    previous_ = current_;
    if (seen_version_ == object.pose_version()) return std::nullopt;
    const bool is_first = std::exchange(seen_version_, object.pose_version()) == 0;
    const Pose pose = Pose::of(object);
    if (!is_first && pose.is_near(current_)) return std::nullopt;
    // Setting both poses makes an outside move show at once instead of being blended.
    return previous_ = current_ = pose;
}

void PoseLink::write(Object& object, const Pose& simulated) {
    if (simulated.position == current_.position && simulated.rotation == current_.rotation &&
        seen_version_ == object.pose_version()) {
        return;
    }
    current_ = simulated;
    object.set_position(simulated.position).set_rotation(simulated.rotation);
    // Read after the setters, so that this write is not taken for an outside move.
    seen_version_ = object.pose_version();
}

void PoseLink::interpolate(Object& object, float step_fraction) const {
    const bool is_moving = previous_.position != current_.position || previous_.rotation != current_.rotation;
    if (!is_moving || (seen_version_ != object.pose_version() && !Pose::of(object).is_near(current_))) {
        return object.set_draw_correction(std::nullopt);
    }
    const Pose shown{blend(previous_.position, current_.position, step_fraction),
                     blend(previous_.rotation, current_.rotation, step_fraction)};
    // Leads from the current pose to the shown one: between x = 0 and 2 at 0.25, it shifts by
    // -1.5.
    object.set_draw_correction((shown * current_.inverse()).matrix());
}

}  // namespace engine
