/*
 * Connects 2D colliders, bodies and springs to the planar space, and answers point and circle
 * queries. Components enter the space when enabled and leave it when disabled. The queries all end
 * in overlap_circle, which tests the synced probes and settles the order of the results.
 */
#include "engine/physics/physics2d.hpp"

#include "engine/physics/planar/space.hpp"
#include "engine/render/camera.hpp"

namespace engine {

void Collider2D::set_shape(Shape2D shape, Vec2 centre) {
    shape_ = std::move(shape);
    centre_ = centre;
    change();
}

void Collider2D::on_enable() {
    physics2d().space().add(*this);
}

void Collider2D::on_disable() {
    physics2d().space().remove(*this);
}

void Body2D::on_enable() {
    physics2d().space().add(*this);
}

void Body2D::on_disable() {
    physics2d().space().remove(*this);
    // A body that is enabled again starts from rest.
    velocity = {};
    angular_velocity = 0;
}

void Spring2D::on_enable() {
    physics2d().space().add(*this);
}

void Spring2D::on_disable() {
    physics2d().space().remove(*this);
}

Physics2D::Physics2D() : space_(std::make_unique<planar::Space>()) {}

// Needs the whole planar::Space type, which the header only declares.
Physics2D::~Physics2D() = default;

std::vector<Object*> Physics2D::overlap_point_all(Vec2 point, const QueryFilter& filter) {
    // A point is a circle of radius 0, so both queries share one filter and one order.
    return overlap_circle(point, 0, filter);
}

Object* Physics2D::overlap_point(Vec2 point, const QueryFilter& filter) {
    const std::vector<Object*> found = overlap_point_all(point, filter);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Physics2D::overlap_circle(Vec2 centre, float radius, const QueryFilter& filter) {
    std::vector<Object*> found;
    for (const auto& [serial, probe] : space_->synced_probes()) {
        if (probe.collider->passes(filter) && probe.touches_circle(centre, radius))
            found.push_back(&probe.collider->object());
    }
    // Probes come by serial number, so reversing puts the newest first. The sort must be stable to
    // keep that order among equal z.
    std::ranges::reverse(found);
    std::ranges::stable_sort(found, {}, [](const Object* object) { return object->position().z; });
    return found;
}

Object* Physics2D::pick(Vec2 screen_point, const QueryFilter& filter) {
    return overlap_point(main_camera().screen_to_plane(screen_point), filter);
}

void Physics2D::step(float seconds) {
    space_->step(seconds, gravity);
}

void Physics2D::interpolate(float step_fraction) {
    space_->interpolate(step_fraction);
}

}  // namespace engine
