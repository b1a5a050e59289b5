/*
 * Helpers for an object's axes and for comparing directions with a tolerance. Both comparisons
 * rest on Angle, so they work in degrees and treat a vector of almost no length as being at angle
 * 0.
 */
#include "games/boardpuzzles/twistycube/cube_axes.hpp"

namespace games::twistycube::pelmocubeutils::Utils {

bool HasChild(const Object& parent, const Object* child) {
    // The walk starts at the child itself, so an object counts as its own child; null gives false.
    for (; child; child = child->parent())
        if (child == &parent) return true;
    return false;
}

Vec3 GetAxisByName(const Object& placement, AxisName name) {
    switch (name) {
        case AxisName::X: return placement.right();
        case AxisName::Y: return placement.up();
        case AxisName::Z: return placement.forward();
        case AxisName::R_X: return -placement.right();
        case AxisName::R_Y: return -placement.up();
        default: return -placement.forward();
    }
}

AxisName GetOppositeAxisName(AxisName axis) {
    switch (axis) {
        case AxisName::X: return AxisName::R_X;
        case AxisName::Y: return AxisName::R_Y;
        case AxisName::Z: return AxisName::R_Z;
        case AxisName::R_X: return AxisName::X;
        case AxisName::R_Y: return AxisName::Y;
        default: return AxisName::Z;
    }
}

float Angle(Vec3 a, Vec3 b) {
    const double lengths = double(glm::length(a)) * double(glm::length(b));
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN; hence the clamp.
    return to_degrees(static_cast<float>(std::acos(std::clamp(double(glm::dot(a, b)) / lengths, -1.0, 1.0))));
}

bool IsPerpendicular(Vec3 a, Vec3 b) {
    const float angle = Angle(a, b);
    return angle > 89.5f && angle < 90.5f;
}

bool IsTheSameDirection(const std::vector<Vec3>& directions) {
    // Angles are never negative, so deviations add up and cannot cancel: 0.4 and 0.7 degrees fail
    // together. With fewer than two vectors the loop is skipped and the answer is true.
    float sum = 0;
    for (std::size_t i = 1; i < directions.size(); ++i) sum += Angle(directions.front(), directions[i]);
    return sum < 1;
}

}  // namespace games::twistycube::pelmocubeutils::Utils
