/*
 * Checks the order of the turns, the way back from a rotation to its angles, and sums at the ends
 * of the int range.
 */
#include "engine/core/math.hpp"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_LT(glm::distance(euler(0, 90, 0) * axis::forward, axis::right), 1e-5f);
    EXPECT_LT(glm::distance(euler(90, 0, 0) * axis::forward, -axis::up), 1e-5f);
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right. The
    // reverse order would end at -right.
    EXPECT_LT(glm::distance(euler(90, 90, 90) * axis::right, axis::right), 1e-5f);
    EXPECT_LT(glm::distance(euler_angles(euler(-20, -30, 400)), Vec3{340, 330, 40}), 1e-2f);
}

TEST(Math, RoundingEachAngleToAQuarterTurnKeepsTheOrientation) {
    for (int i = 0; i < 64; ++i) {
        // The digits of i in base 4 choose the quarter turns: 27 gives 270, 180 and 90.
        const Quat exact = euler(Vec3{i % 4, i / 4 % 4, i / 16} * 90.0f);
        const Quat drifted = turn_about({1, 2, 3}, 0.05f) * exact;
        const Vec3 rounded = glm::round(euler_angles(drifted) / 90.0f) * 90.0f;
        // At a pitch of 90 other angles can give the same turn, so orientations are compared, not
        // angles.
        EXPECT_LT(angle_between(euler(rounded), exact), 0.1f) << "orientation " << i;
    }
}

TEST(Math, SaturatingAddHoldsAtTheEndsOfTheRange) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const std::array<std::array<int, 3>, 6> cases{{
        {2'147'483'600, 330, most},
        {most, 1, most},
        {least, -1, least},
        {most, least, -1},
        {most, -1, most - 1},
        {-5, 3, -2},
    }};
    for (const auto& [a, b, sum] : cases) EXPECT_EQ(saturating_add(a, b), sum) << a << " + " << b;
}

}  // namespace
}  // namespace engine
