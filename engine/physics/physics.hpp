#pragma once

#include "engine/core/service.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

namespace bullet {
class Space;
}

/// 3D physics. Queries see the colliders where their objects are now, also between steps.
class Physics : public Service<Physics> {
public:
    static inline const Vec3 default_gravity{0, -9.81f, 0};

    Physics();
    ~Physics();

    Vec3 gravity = default_gravity;

    /// A ray does not hit the collider that it starts in.
    std::optional<RayHit> raycast(const Ray& ray, const QueryFilter& filter = {});
    /// Nearest first.
    std::vector<RayHit> raycast_all(const Ray& ray, const QueryFilter& filter = {});
    /// What the main camera shows at a screen point.
    std::optional<RayHit> pick(Vec2 screen_point, const QueryFilter& filter = {});
    std::vector<Object*> overlap_sphere(Vec3 centre, float radius, const QueryFilter& filter = {});

    void step(float seconds);
    void interpolate(float step_fraction);
    bullet::Space& space() { return *space_; }

private:
    std::unique_ptr<bullet::Space> space_;
};

inline Physics& physics() {
    return Physics::current();
}

}  // namespace engine
