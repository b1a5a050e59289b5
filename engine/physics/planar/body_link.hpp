#pragma once

#include "engine/physics/planar/probe.hpp"
#include "engine/physics/pose_link.hpp"

namespace engine {

/// The simulated twin of a `Body2D` with its solid colliders, or of one solid collider with no body.
class Body2DLink {
public:
    Body2DLink(b2World& world, Object& anchor, Body2D* body);
    ~Body2DLink();
    Body2DLink(const Body2DLink&) = delete;
    Body2DLink& operator=(const Body2DLink&) = delete;

    /// Before a step: the solid colliders are listed anew, then the twin catches up with everything.
    void add_part(Collider2D& collider) { listed_.push_back(&collider); }
    void prepare();
    void write_back();
    void interpolate(float step_fraction);

    b2Body& twin() const { return *twin_; }
    Collider2D* collider_of(b2Fixture& fixture) const {
        return parts_.at(fixture.GetUserData().pointer).collider.get();
    }
    /// As it was before the step.
    Vec2 velocity() const { return velocity_before_; }

private:
    struct Part {
        Ref<Collider2D> collider;
        int revision;
        int layer;
        Mat4 to_anchor;
    };

    bool take_listed_parts(const Pose& flat_pose);
    void rebuild_fixtures();
    void wake_neighbours();
    void push_motion();

    b2World& world_;
    Object& anchor_;
    Body2D* body_;
    b2Body* twin_;  // the world owns it
    std::vector<Collider2D*> listed_;
    std::vector<Part> parts_;
    PoseLink pose_link_;
    Vec2 velocity_before_{};
};

}  // namespace engine
