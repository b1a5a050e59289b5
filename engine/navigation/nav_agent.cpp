/*
 * Steers an object along the corners of a way found on the navigation mesh. set_destination fills
 * `corners_`, and on_frame uses them up from the front: it drops those passed, picks a wanted
 * speed, turns the object, brings the real speed closer to the wanted one and lets the mesh limit
 * the step. With no corners left the object still coasts until its speed is 0.
 */
#include "engine/navigation/nav_agent.hpp"

namespace engine {
namespace {

/// A corner nearer than this counts as passed.
constexpr float corner_reach = 0.08f;
/// A new destination this close to the old one keeps the way found.
constexpr float same_destination = 0.02f;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void NavAgent::on_start() {
    warp(object().position());
}

void NavAgent::warp(Vec3 position) {
    // With no walkable point in reach, it is put at the given position as it is.
    object().set_position(mesh_->nearest_point(position).value_or(position));
    destination_.reset();
    corners_.clear();
    speed_now_ = 0;
    velocity_ = {};
}

void NavAgent::set_destination(Vec3 destination) {
    // With no corners left the same destination is searched again, so an agent that has since been
    // moved away can return.
    if (destination_ && glm::distance(*destination_, destination) < same_destination && !corners_.empty())
        return;
    destination_ = destination;
    corners_ = mesh_->find_path(object().position(), destination);
    // The first corner is where it stands.
    if (!corners_.empty()) corners_.erase(corners_.begin());
}

Vec3 NavAgent::heading(Vec3 towards, float seconds) {
    const Vec3 facing = flat(object().forward());
    if (glm::length(towards) < 1e-5f) return glm::normalize(facing);
    // Yaw is 0 along +z and grows towards +x, which is why the sine gives x and the cosine z
    // below.
    const float now = std::atan2(facing.x, facing.z), wanted = std::atan2(towards.x, towards.z);
    const float turn = to_radians(angle_difference(to_degrees(now), to_degrees(wanted)));
    const float most = to_radians(turn_speed) * seconds;
    // At 240 degrees a second, a frame of 1/60 second turns it by 4 degrees at most.
    const float yaw = now + std::clamp(turn, -most, most);
    object().set_rotation(look_rotation({std::sin(yaw), 0, std::cos(yaw)}));
    return {std::sin(yaw), 0, std::cos(yaw)};
}

void NavAgent::on_frame() {
    const float seconds = game_time().delta();
    // Without time passing there is nothing to move, and the velocity below would divide by 0.
    if (seconds <= 0) return;
    const Vec3 here = object().position();
    while (!corners_.empty() && glm::length(flat(corners_.front() - here)) < corner_reach)
        corners_.erase(corners_.begin());

    float wanted_speed = 0;
    Vec3 towards{};
    if (!corners_.empty()) {
        towards = flat(corners_.front() - here);
        const float left = glm::length(flat(corners_.back() - here));
        if (left <= stopping_distance) {
            corners_.clear();
        } else if (!is_stopped_) {
            // It slows down so as to stop at the destination.
            wanted_speed = std::min(speed, std::sqrt(2 * acceleration * (left - stopping_distance)));
        }
    }
    Vec3 direction = glm::length(towards) > 1e-5f ? glm::normalize(towards) : Vec3{};
    if (drives && wanted_speed > 0) {
        const Vec3 facing = heading(towards, seconds);
        // A vehicle creeps round a sharp bend.
        wanted_speed *= std::max(0.15f, glm::dot(facing, direction));
        direction = facing;
    } else if (wanted_speed > 0) {
        heading(towards, seconds);
    }

    const float change = acceleration * seconds;
    // Braking may be twice as fast as speeding up: with 8 and 0.1 seconds, the speed rises by at
    // most 0.8 or falls by at most 1.6.
    speed_now_ = std::clamp(wanted_speed, speed_now_ - change * 2, speed_now_ + change);
    speed_now_ = std::max(0.0f, speed_now_);
    if (speed_now_ == 0) {
        velocity_ = {};
        return;
    }
    // It is still rolling after its corners ran out, so it coasts the way it faces.
    if (direction == Vec3{}) direction = glm::normalize(flat(object().forward()));
    const Vec3 goal = here + direction * speed_now_ * seconds;
    const Vec3 reached = mesh_->move_along_surface(here, goal);
    // Taken from the step really made, so sliding along an edge shows as a slower or turned
    // velocity.
    velocity_ = (reached - here) / seconds;
    object().set_position(reached);
}

}  // namespace engine
