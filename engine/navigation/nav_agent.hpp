#pragma once

#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

struct NavAgentDef {
    /// Units a second.
    float speed = 3.5f;
    /// Units a second, each second.
    float acceleration = 8;
    /// Degrees a second.
    float turn_speed = 240;
    /// It stops this far from its destination.
    float stopping_distance = 0.05f;
    /// It drives like a vehicle: along the way it faces, slowing down in tight turns.
    bool drives = false;
};

/// Moves its object over a navigation mesh to a destination, by the shortest way, facing where it goes.
class NavAgent : public Behaviour, public NavAgentDef {
public:
    using Def = NavAgentDef;

    NavAgent(NavMeshPtr walkable, const Def& def = {}) : Def(def), mesh_(std::move(walkable)) {}

    /// Finds the way at once. An unreachable destination leads to the reachable point nearest to it.
    void set_destination(Vec3 destination);
    std::optional<Vec3> destination() const { return destination_; }
    /// Brakes where it is and keeps its way, until `resume`.
    void stop() { is_stopped_ = true; }
    void resume() { is_stopped_ = false; }
    /// Puts it down on the walkable point nearest to `position`, with no way to follow.
    void warp(Vec3 position);
    /// The corners that it has still to pass, the destination last.
    const std::vector<Vec3>& path() const { return corners_; }
    float current_speed() const { return speed_now_; }
    Vec3 velocity() const { return velocity_; }
    /// Nearly there, or with nowhere to go.
    bool has_arrived() const { return corners_.empty(); }

    void on_frame() override;

private:
    void on_start() override;
    Vec3 heading(Vec3 towards, float seconds);

    NavMeshPtr mesh_;
    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_;
    bool is_stopped_ = false;
    float speed_now_ = 0;
    Vec3 velocity_{};
};

}  // namespace engine
