/*
 * Checks that `from_display_fraction` turns the fraction of a whole pixel into its exact logical
 * position, with no tolerance.
 */
#include "engine/platform/screen.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Screen, EveryWholePixelOfTheDisplayLandsExactlyOnItsLogicalPlace) {
    // Displays of no bars, whose pixels are whole logical units or halves of them.
    for (const IVec2 display : {IVec2{1080, 1920}, IVec2{540, 960}, IVec2{2160, 3840}, IVec2{1080, 2340}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.x, display.y));
        const Screen screen(display);
        ASSERT_EQ(screen.margin(), IVec2(0));
        // A display 540 wide gives 2 units a pixel, one 2160 wide gives 0.5.
        const double units_a_pixel = Screen::logical_width / display.x;
        std::vector<IVec2> missed;
        // The last row is included, as fraction 1 is the far edge; the column moves along with the
        // row and wraps round.
        for (int row = 0; row <= display.y; ++row) {
            const IVec2 pixel{row % (display.x + 1), row};
            const Vec2 place = screen.from_display_fraction(glm::dvec2(pixel) / glm::dvec2(display));
            const Vec2 wanted(glm::dvec2{pixel.x, display.y - pixel.y} * units_a_pixel);
            if (place != wanted) missed.push_back(pixel);
        }
        // The message is only built when the check fails, so `missed[0]` exists by then.
        EXPECT_TRUE(missed.empty()) << missed.size() << " pixels missed, the first at column " << missed[0].x
                                    << ", row " << missed[0].y;
    }
}

}  // namespace
}  // namespace engine
