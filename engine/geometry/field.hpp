#pragma once

#include "engine/core/math.hpp"

/// Distance fields for `solids::blob`: each gives how far `p` is outside a shape.
namespace engine::field {

inline float sphere(Vec3 p, Vec3 centre, float radius) {
    return glm::distance(p, centre) - radius;
}

inline float ellipsoid(Vec3 p, Vec3 centre, Vec3 radii) {
    const float scaled = glm::length((p - centre) / radii);
    const float slope = glm::length((p - centre) / (radii * radii));
    return slope > 0 ? scaled * (scaled - 1) / slope : -std::min({radii.x, radii.y, radii.z});
}

/// A rod with round ends, whose radius may taper.
inline float limb(Vec3 p, Vec3 from, Vec3 to, float from_radius, float to_radius) {
    const float t = clamp01(glm::dot(p - from, to - from) / squared_length(to - from));
    return sphere(p, blend(from, to, t), blend(from_radius, to_radius, t));
}

inline float box(Vec3 p, Vec3 centre, Vec3 size, float radius) {
    const Vec3 q = glm::abs(p - centre) - size / 2.0f + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - radius;
}

/// Both shapes, with a fillet about `softness` wide where they meet.
inline float merge(float a, float b, float softness) {
    const float nearness = std::max(softness - std::abs(a - b), 0.0f) / softness;
    return std::min(a, b) - nearness * nearness * softness / 4;
}

inline float carve(float shape, float cutter, float softness) {
    return -merge(-shape, cutter, softness);
}

}  // namespace engine::field
