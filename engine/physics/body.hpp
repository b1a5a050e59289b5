#pragma once

#include "engine/scene/object.hpp"

namespace engine {

struct BodyDef {
    float mass = 1;
    bool uses_gravity = true;
    /// Moved only by writing its pose; it pushes others and is not pushed.
    bool is_kinematic = false;
    float drag = 0;
    float angular_drag = 0.05f;
    /// Radians a second.
    float max_angular_speed = 7;
    /// 0 locks an axis of the world, 1 leaves it free.
    Vec3 free_axes{1};
    Vec3 free_spin_axes{1};
    /// Steps are split so that it never passes through anything. For small, fast bodies.
    bool is_continuous = false;
    bool may_sleep = true;
};

/// Moves its object by 3D physics, with the colliders on and below it. Any field may change at any
/// time, and writing the object's pose moves the body.
class Body : public Component, public BodyDef {
public:
    using Def = BodyDef;

    explicit Body(const Def& def = {}) : Def(def) {}

    Vec3 velocity{};
    /// Radians a second.
    Vec3 angular_velocity{};

    float speed() const { return glm::length(velocity); }
    void stop() { velocity = angular_velocity = {}; }
    void lock_rotation(bool locked) { free_spin_axes = Vec3{locked ? 0.0f : 1.0f}; }
    bool is_asleep() const { return is_asleep_; }

    /// These add up, and act for exactly the next step.
    void add_force(Vec3 force) { force_ += force; }
    void add_torque(Vec3 torque) { torque_ += torque; }
    /// These act whole at the next step.
    void add_impulse(Vec3 impulse) { impulse_ += impulse; }
    void add_angular_impulse(Vec3 impulse) { angular_impulse_ += impulse; }
    void add_impulse_at(Vec3 impulse, Vec3 point);
    /// An impulse that falls off linearly to nothing at `radius` (0: no fall-off). `lift` makes it
    /// seem to come from that much lower.
    void add_explosion(float impulse, Vec3 centre, float radius, float lift = 0);

private:
    friend class BodyLink;

    void on_enable() override;
    void on_disable() override;

    Vec3 force_{}, torque_{}, impulse_{}, angular_impulse_{};
    bool is_asleep_ = false;
};

}  // namespace engine
