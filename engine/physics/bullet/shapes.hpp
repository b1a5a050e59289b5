#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/pose_link.hpp"

// Bullet takes no side on handedness, so coordinates pass through unchanged.
namespace engine::bullet {

inline btVector3 to_bullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 from_bullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btTransform to_bullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, to_bullet(pose.position));
}

inline Pose from_bullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {from_bullet(transform.getOrigin()), {q.w(), q.x(), q.y(), q.z()}};
}

/// A collider's shape at one scale, about its own middle.
struct BuiltShape {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    /// Where that middle is from the object's origin, along the object's axes in world units.
    Vec3 offset{};
    Vec3 half_size{};
};

std::shared_ptr<BuiltShape> build_shape(const Collider& collider, Vec3 scale, bool must_be_convex);

/// The few points that matter to the convex hull of many.
std::vector<Vec3> thinned_hull(const std::vector<Vec3>& points);

}  // namespace engine::bullet
