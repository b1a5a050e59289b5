/*
 * Turns pushes at a point and explosions into the impulses a body gathers for its next step,
 * taking the middle of its solid colliders' bounds as its centre, and enters or removes the body
 * in the physics space as it is enabled or disabled.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/bullet/space.hpp"

namespace engine {
namespace {

Bounds solid_bounds(const Object& object) {
    Bounds bounds;
    for (const Collider* collider : object.find_below<Collider>()) {
        if (collider->is_live() && !collider->is_trigger()) bounds.include(collider->bounds());
    }
    if (bounds.is_empty()) bounds.include(object.position());
    return bounds;
}

}  // namespace

void Body::add_impulse_at(Vec3 impulse, Vec3 point) {
    add_impulse(impulse);
    add_angular_impulse(glm::cross(point - solid_bounds(object()).centre(), impulse));
}

void Body::add_explosion(float impulse, Vec3 centre, float radius, float lift) {
    const Bounds bounds = solid_bounds(object());
    const Vec3 nearest = glm::clamp(centre, bounds.min, bounds.max);
    // At distance 2 with radius 8 the strength is 1 - 2/8 = 0.75; beyond the radius it is 0.
    const float strength = radius > 0 ? clamp01(1 - glm::distance(bounds.centre(), centre) / radius) : 1;
    const Vec3 away = unit(bounds.centre() - (centre - axis::up * lift));
    add_impulse_at((away == Vec3{} ? axis::up : away) * impulse * strength, nearest);
}

void Body::on_enable() {
    physics().space().add(*this);
}

void Body::on_disable() {
    physics().space().remove(*this);
    stop();
}

}  // namespace engine
