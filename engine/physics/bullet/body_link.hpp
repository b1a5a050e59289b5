#pragma once

#include "engine/physics/bullet/probes.hpp"

namespace engine {

/// The simulated twin of a `Body` with its solid colliders, or of one solid collider with no body.
class BodyLink {
public:
    /// With no `body`, `anchor` is the lone collider's object.
    BodyLink(btDiscreteDynamicsWorld& world, Object& anchor, Body* body)
        : world_(world), anchor_(anchor), body_(body) {}
    ~BodyLink() { leave_world(); }
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;

    /// Before a step: the solid colliders are listed anew, then the twin catches up with everything.
    void add_part(const bullet::Probe& probe) { listed_.push_back(&probe); }
    void prepare(float seconds, Vec3 gravity);
    /// How many pieces the step must be cut into for this body to pass through nothing.
    int substeps_needed(float seconds) const;
    void begin_substep(float progress);
    void write_back();
    void interpolate(float step_fraction);

    Collider* collider_at(int child_index) const;
    /// As it was before the last substep.
    Vec3 velocity_at(Vec3 point) const {
        return velocity_before_ + glm::cross(spin_before_, point - centre_before_);
    }

private:
    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<bullet::BuiltShape> built;
        Pose pose;  // from the anchor
        int layer;
    };

    bool is_dynamic() const { return body_ && !body_->is_kinematic; }
    bool take_listed_parts();
    btCollisionShape* assemble_shape();
    void rebuild();
    void leave_world();
    void wake_neighbours();
    void teleport(const Pose& pose);
    void push_motion(float seconds, Vec3 gravity);

    btDiscreteDynamicsWorld& world_;
    Object& anchor_;
    Body* body_;
    std::vector<const bullet::Probe*> listed_;
    std::vector<Part> parts_;
    std::unique_ptr<btCollisionShape> own_shape_;
    std::unique_ptr<btRigidBody> rigid_;
    Pose centre_of_mass_;  // from the anchor
    PoseLink pose_link_;
    float built_mass_ = 0;
    float thinnest_ = infinity;
    Pose glide_from_, glide_to_;  // of a kinematic body within the step
    Vec3 gravity_{}, velocity_before_{}, spin_before_{}, centre_before_{};
};

}  // namespace engine
