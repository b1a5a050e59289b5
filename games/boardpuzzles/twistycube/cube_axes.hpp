#pragma once

#include "games/common/game.hpp"

namespace games::twistycube {

/// A direction fixed to an object: its right, up and forward, and their negatives.
enum class AxisName { X = 0, Y = 1, Z = 2, R_X = 3, R_Y = 4, R_Z = 5 };
enum class PelmoColor { Yellow = 0, White = 1, Red = 2, Orange = 3, Green = 4, Blue = 5 };

inline constexpr std::array all_axes{AxisName::X,   AxisName::Y,   AxisName::Z,
                                     AxisName::R_X, AxisName::R_Y, AxisName::R_Z};
inline constexpr std::array all_colours{PelmoColor::Yellow, PelmoColor::White, PelmoColor::Red,
                                        PelmoColor::Orange, PelmoColor::Green, PelmoColor::Blue};

namespace pelmocubeutils::Utils {

/// Whether `child` or one of the objects above it is `parent`.
bool HasChild(const Object& parent, const Object* child);
/// The world direction of the placement's axis.
Vec3 GetAxisByName(const Object& placement, AxisName name);
AxisName GetOppositeAxisName(AxisName axis);
/// Whether the angles between the first vector and each later one add up to less than a degree.
bool IsTheSameDirection(const std::vector<Vec3>& directions);

/// In degrees from 0 to 180; 0 when either vector is too short to tell.
float Angle(Vec3 a, Vec3 b);
/// Within half a degree of a right angle.
bool IsPerpendicular(Vec3 a, Vec3 b);

}  // namespace pelmocubeutils::Utils

namespace Utils = pelmocubeutils::Utils;

}  // namespace games::twistycube
