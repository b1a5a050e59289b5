/*
 * Opens the scene at three screen sizes and checks that the pads fit. pad_rims projects four edge
 * points of each pad onto the screen, and the test gathers them into a rectangle to hold against
 * the screen's edges, the hub bar and the track.
 */
#include "games/common/game.hpp"
#include "tests/support/app_test.hpp"

namespace games::breathe {
namespace {

/// Opens the pond on screens from squat to tall.
struct Pond : support::AppTest, testing::WithParamInterface<IVec2> {
    Pond() : AppTest({.size = GetParam()}) { play("open 14\nwait 0.5"); }

    /// The outermost points of each pad's rim, on the screen.
    static std::vector<std::array<Vec2, 4>> pad_rims() {
        std::vector<std::array<Vec2, 4>> rims;
        // The search starts at the camera's parent, since the pads sit elsewhere under that object
        // and not below the camera.
        for (const MeshRenderer* mesh : main_camera().object().parent()->find_below<MeshRenderer>()) {
            if (mesh->object().name != "Pad") continue;
            const Bounds bounds = mesh->bounds();
            const Vec3 middle = bounds.centre(), reach = bounds.size() / 2.0f;
            rims.push_back({playtest::Driver::on_screen(middle - Vec3{reach.x, 0, 0}),
                            playtest::Driver::on_screen(middle + Vec3{reach.x, 0, 0}),
                            playtest::Driver::on_screen(middle - Vec3{0, 0, reach.z}),
                            playtest::Driver::on_screen(middle + Vec3{0, 0, reach.z})});
        }
        return rims;
    }
};

INSTANTIATE_TEST_SUITE_P(Shapes, Pond, testing::Values(IVec2{540, 720}, IVec2{540, 960}, IVec2{540, 1260}),
                         [](const auto& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

TEST_P(Pond, EveryPadLiesWholeOnTheWaterAndClearOfTheBreathBar) {
    const Rect bar = playtest::Driver::screen_area_of(app->get("Track"));
    const auto rims = pad_rims();
    // Every shape of screen shows them all: the big one beneath the lotus and seven round it.
    EXPECT_EQ(rims.size(), 8);
    for (const auto& rim : rims) {
        Rect seen = Rect::nothing();
        for (const Vec2 point : rim) seen.include(point);
        EXPECT_GE(seen.min.x, 0);
        EXPECT_LE(seen.max.x, screen().width());
        EXPECT_GE(seen.min.y, 0);
        EXPECT_LE(seen.max.y, screen().height() - kit::hub_bar_height);
        // Compares the spans across the screen only: with a bar from 100 to 440, a pad from 420 to
        // 500 is in line and must lie wholly above it, while one that starts at 440 is beside it
        // and may come lower.
        const bool is_in_line = seen.max.x > bar.min.x && seen.min.x < bar.max.x;
        if (is_in_line) {
            EXPECT_GT(seen.min.y, bar.max.y);
        }
    }
}

}  // namespace
}  // namespace games::breathe
