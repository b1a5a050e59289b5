#pragma once

#include "engine/scene/object.hpp"

namespace engine {

struct Pose {
    Vec3 position{};
    Quat rotation = no_rotation;

    static Pose of(const Object& object) { return {object.position(), object.rotation()}; }
    Mat4 matrix() const { return compose(position, rotation, Vec3{1}); }
    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Pose inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    /// Equal but for rounding.
    bool is_near(const Pose& other) const;
};

/// Carries a pose between an object and its simulated body, and tells the two kinds of move apart.
class PoseLink {
public:
    /// The object's pose, if something other than the simulation has changed it since the last call.
    std::optional<Pose> take_outside_move(const Object& object);
    void write(Object& object, const Pose& simulated);
    /// Has the object drawn between its last two simulated poses.
    void interpolate(Object& object, float step_fraction) const;

private:
    Pose previous_;
    Pose current_;
    std::uint32_t seen_version_ = 0;
};

}  // namespace engine
