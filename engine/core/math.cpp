/*
 * Turns, angles, boxes and plane hits for the engine's left-handed space. Most of it rests on
 * `unit`, which gives exactly zero for a vector too short to have a direction; the rotation
 * functions compare with zero to find a missing axis and choose another way. Angles are in degrees
 * outside and in radians only within a calculation.
 */
#include "engine/core/math.hpp"

namespace engine {
namespace {

constexpr float shortest_length = 1e-6f;

// Noise at either end of the circle becomes 0, so -0.00001 does not come out as nearly 360.
float tidy_angle(double radians) {
    constexpr float rounding_noise = 1e-4f;
    const float degrees = wrap(to_degrees(static_cast<float>(radians)), 360);
    return degrees < rounding_noise || degrees > 360 - rounding_noise ? 0 : degrees;
}

}  // namespace

Quat blend(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

float move_towards(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + std::copysign(1.0f, to - from) * max_step;
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    return glm::distance(from, to) <= max_step ? to : from + unit(to - from) * max_step;
}

Vec2 unit(Vec2 vector) {
    return Vec2(unit(Vec3(vector, 0)));
}

Vec3 unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortest_length ? vector / length : Vec3{};
}

Vec3 clamp_length(Vec3 vector, float max_length) {
    return glm::length(vector) > max_length ? unit(vector) * max_length : vector;
}

// Both arguments carry the same factor, the product of the lengths, so neither vector need be a
// unit one. It stays exact near 0 and 180, and a zero vector gives 0.
float angle_between(Vec3 a, Vec3 b) {
    return to_degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec2 direction_at(float degrees) {
    return {std::cos(to_radians(degrees)), std::sin(to_radians(degrees))};
}

float angle_of(Vec2 direction) {
    return to_degrees(std::atan2(direction.y, direction.x));
}

Quat euler(Vec3 degrees) {
    return turn_about(axis::up, degrees.y) * turn_about(axis::right, degrees.x) *
           turn_about(axis::forward, degrees.z);
}

Vec3 euler_angles(Quat rotation) {
    // Within a quarter of a degree of the pole, yaw and roll can no longer be told apart.
    constexpr double pole = 0.99999;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // m[2] is where forward goes. A pitch of 90 turns it straight down, so m[2][1] is -1 and the
    // sine is 1.
    const double pitch_sine = -m[2][1];
    if (std::abs(pitch_sine) > pole) {
        return {pitch_sine > 0 ? 90 : 270, tidy_angle(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {tidy_angle(std::asin(pitch_sine)), tidy_angle(std::atan2(m[2][0], m[2][2])),
            tidy_angle(std::atan2(m[0][1], m[1][1]))};
}

Quat turn_about(Vec3 pole, float degrees) {
    const Vec3 direction = unit(pole);
    return direction == Vec3{} ? no_rotation : glm::angleAxis(to_radians(degrees), direction);
}

Quat look_rotation(Vec3 forward, Vec3 up) {
    const Vec3 z = unit(forward);
    const Vec3 x = unit(glm::cross(up, z));
    // Zero when `forward` lies along `up` or either has no direction. No sideways axis follows
    // from that, so the shortest turn is used; a zero `forward` gives no rotation.
    if (x == Vec3{}) return rotation_between(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat rotation_between(Vec3 from, Vec3 to) {
    const float angle = angle_between(from, to);
    Vec3 pole = unit(glm::cross(unit(from), unit(to)));
    // Parallel and opposed vectors have no cross product, but any axis square to `from` will do,
    // as the angle is then 0 or 180. Near-vertical vectors use right, since up would be almost
    // parallel to them.
    if (pole == Vec3{}) pole = glm::cross(from, std::abs(unit(from).y) < 0.9f ? axis::up : axis::right);
    return turn_about(pole, angle);
}

float angle_between(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the size of w picks the shorter
    // turn, in 0..180.
    return to_degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
            Vec4(position, 1)};
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The infinite corners of an empty box would turn into NaN below.
    if (is_empty()) return {};
    const Vec3 middle = transform_point(matrix, centre());
    const Vec3 half = size() / 2.0f;
    Vec3 reach{};
    // Each column is where one axis goes, and its absolute values give the most that it adds on
    // each world axis. Half sizes (1, 2, 3) turned 90 about y reach (3, 2, 1).
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i])) * half[i];
    return {middle - reach, middle + reach};
}

std::optional<Vec3> Plane::intersect(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < shortest_length) return std::nullopt;
    const float distance = -distance_to(ray.origin) / approach;
    // From 5 above a floor, straight down, this is -5 / -1 = 5. A ray that starts on the plane
    // does not meet it.
    return distance > 0 ? std::optional{ray.at(distance)} : std::nullopt;
}

}  // namespace engine
