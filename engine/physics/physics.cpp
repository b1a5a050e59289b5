/*
 * Passes queries and steps on to the Bullet space. Queries sync the probes first, and the
 * single-hit ones build on raycast_all.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/bullet/space.hpp"
#include "engine/render/camera.hpp"

namespace engine {

Physics::Physics() : space_(std::make_unique<bullet::Space>()) {}

// Defined here because the header only declares Space, and unique_ptr needs the whole type to
// delete it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(const Ray& ray, const QueryFilter& filter) {
    const std::vector<RayHit> hits = raycast_all(ray, filter);
    // The first hit is the nearest, as raycast_all sorts by distance.
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<RayHit> Physics::raycast_all(const Ray& ray, const QueryFilter& filter) {
    // A unit direction makes hit distances world lengths, however long the given one was.
    return space_->synced_probes().raycast({ray.origin, unit(ray.direction)}, filter);
}

std::optional<RayHit> Physics::pick(Vec2 screen_point, const QueryFilter& filter) {
    return raycast(main_camera().ray_through(screen_point), filter);
}

std::vector<Object*> Physics::overlap_sphere(Vec3 centre, float radius, const QueryFilter& filter) {
    return space_->synced_probes().overlap_sphere(centre, radius, filter);
}

void Physics::step(float seconds) {
    space_->step(seconds, gravity);
}

void Physics::interpolate(float step_fraction) {
    space_->interpolate(step_fraction);
}

}  // namespace engine
