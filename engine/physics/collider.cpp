/*
 * Works out the bounds of colliders and enters them in the physics space while they are enabled.
 * The bounds come from an extent overload chosen by the shape's type, first in the object's own
 * space and then in the world.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/bullet/space.hpp"

namespace engine {
namespace {

Bounds around_origin(Vec3 size) {
    return {-size / 2.0f, size / 2.0f};
}

Bounds extent(const shape::Box& box) {
    return around_origin(box.size);
}
Bounds extent(const shape::Sphere& ball) {
    return around_origin(Vec3{2 * ball.radius});
}
Bounds extent(const shape::Capsule& rod) {
    return around_origin({2 * rod.radius, rod.height, 2 * rod.radius});
}
Bounds extent(const shape::Cylinder& rod) {
    return around_origin({2 * rod.radius, rod.height, 2 * rod.radius});
}
Bounds extent(const shape::Triangles& triangles) {
    return triangles.mesh->bounds();
}

Bounds extent(const shape::Hull& hull) {
    Bounds bounds;
    for (const Vec3 point : hull.points) bounds.include(point);
    return bounds;
}

}  // namespace

// Reads the vertices and ignores the indices, so a vertex that no triangle uses still counts.
// Thinning here spares later builds from repeating it.
shape::Hull shape::Hull::of(const MeshData& mesh) {
    Hull hull;
    for (const Vertex& vertex : mesh.vertices) hull.points.push_back(vertex.position);
    hull.points = bullet::thinned_hull(hull.points);
    return hull;
}

void Collider::set_shape(Shape shape, Vec3 centre) {
    shape_ = std::move(shape);
    centre_ = centre;
    change();
}

Bounds Collider::bounds() const {
    const Bounds local = std::visit([](const auto& each) { return extent(each); }, shape_);
    // The centre is in the object's space, so it is added before the matrix applies.
    return Bounds{local.min + centre_, local.max + centre_}.transformed(object().matrix());
}

void Collider::on_enable() {
    physics().space().add(*this);
}

void Collider::on_disable() {
    physics().space().remove(*this);
}

}  // namespace engine
