#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// Space is left-handed: x right, y up, z forward. Every angle is in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float tau = 2 * pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

inline const Quat no_rotation{1, 0, 0, 0};

constexpr float to_radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float to_degrees(float radians) {
    return radians * (180 / pi);
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` to `b`, with `t` clamped to 0..1. `glm::mix` is the unclamped form.
constexpr float blend(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec2 blend(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vec3 blend(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}
/// Along the shorter arc, at an even pace.
Quat blend(Quat a, Quat b, float t);

/// Where `value` lies between `a` and `b`, clamped to 0..1. `a` may be the larger.
constexpr float fraction_between(float a, float b, float value) {
    return a == b ? 0 : clamp01((value - a) / (b - a));
}

/// `fraction_between`, eased at both ends.
constexpr float smooth_step(float a, float b, float value) {
    const float t = fraction_between(a, b, value);
    return t * t * (3 - 2 * t);
}

/// Halves go to the even neighbour.
inline int round_to_int(float value) {
    return static_cast<int>(std::nearbyint(value));
}
/// `a + b`, held at the ends of the int range rather than wrapping, for counters that are kept.
constexpr int saturating_add(int a, int b) {
    constexpr std::int64_t least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::int64_t{a} + b, least, most));
}
inline int floor_to_int(float value) {
    return static_cast<int>(std::floor(value));
}
/// `value` wrapped into 0..length.
inline float wrap(float value, float length) {
    return value - std::floor(value / length) * length;
}
/// The shortest turn from one angle to another, in -180..180.
inline float angle_difference(float from, float to) {
    return wrap(to - from + 180, 360) - 180;
}

float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 unit(Vec2 vector);
Vec3 unit(Vec3 vector);
Vec3 clamp_length(Vec3 vector, float max_length);
inline float squared_length(Vec3 vector) {
    return glm::dot(vector, vector);
}
float angle_between(Vec3 a, Vec3 b);

/// The unit vector at an angle anticlockwise from +x, and its inverse.
Vec2 direction_at(float degrees);
float angle_of(Vec2 direction);

/// Turns about z, then x, then y.
Quat euler(Vec3 degrees);
inline Quat euler(float x, float y, float z) {
    return euler(Vec3{x, y, z});
}
/// Each angle in 0..360. At a pitch of +-90 the whole turn goes on y.
Vec3 euler_angles(Quat rotation);
Quat turn_about(Vec3 pole, float degrees);
Quat look_rotation(Vec3 forward, Vec3 up = axis::up);
Quat rotation_between(Vec3 from, Vec3 to);
float angle_between(Quat a, Quat b);

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 transform_point(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    /// Holds nothing, and grows to the first point that it is given.
    static Rect nothing() { return {Vec2{infinity}, Vec2{-infinity}}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool is_empty() const { return min.x > max.x; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    void include(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) / 2.0f; }
    bool is_empty() const { return min.x > max.x; }
    bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    void include(Vec3 point);
    void include(const Bounds& other);
    Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // a unit vector

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal;  // a unit vector
    Vec3 point;

    float distance_to(Vec3 other) const { return glm::dot(normal, other - point); }
    /// Where the ray meets the plane ahead of its origin.
    std::optional<Vec3> intersect(const Ray& ray) const;
};

}  // namespace engine
