/*
 * Plays scripted touches on the running gear toy and measures what they did to the gears'
 * rotations and the camera's angles. The fixture opens the scene anew for each test and lets it
 * settle. Since turns are taken as the difference across one script, a test can chain scripts and
 * judge each separately.
 */
#include "games/presstoys/gears/gear_train.hpp"
#include "tests/support/app_test.hpp"

namespace games::gears {
namespace {

class Gears : public support::AppTest {
protected:
    Gears() { play("open 22\nwait 2"); }
    Object& gear(int number) { return app->get(fmt::format("Gear{}", number)); }
    static CamMover& orbit() { return main_camera().object().get<CamMover>(); }

    /// Of each gear about its own axis, while the script plays.
    std::array<float, 4> turns_during(std::string_view script) {
        // The old rotation is undone on the new up vector, and a gear's axle is its own x, so the
        // turn shows in y and z alone. Only the net angle is seen, so a script should turn a gear
        // by less than half a circle.
        std::array<Quat, 4> before;
        std::array<float, 4> turns;
        for (int i = 0; i < 4; ++i) before[i] = gear(i).rotation();
        play(script);
        for (int i = 0; i < 4; ++i) {
            const Vec3 up = glm::conjugate(before[i]) * gear(i).up();
            turns[i] = angle_difference(0, angle_of({up.y, up.z}));
        }
        return turns;
    }
};

TEST_F(Gears, NeighboursTurnOppositeWaysAndTheCameraStaysPut) {
    const auto turns = turns_during("drag 0.35 0.43 0.85 0.43 0.5");
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(turns[i], i % 2 == 0 ? 54 : -54, 0.5f) << i;
    EXPECT_EQ(orbit().x, 46);
}

TEST_F(Gears, ASecondFingerPausesTheDrag) {
    EXPECT_NEAR(turns_during("down 0 Gear1\nwait 0.1\ndown 1 0.9 0.9\nwait 0.1\nmove 0 0.5 0.9\nwait 0.1")[0],
                0, 0.01f);
    // This move crosses a tenth of the screen's width, a fifth of the drag that gives 54 degrees,
    // hence 10.8.
    EXPECT_NEAR(turns_during("up 1\nwait 0.1\nmove 0 0.6 0.9\nwait 0.1")[0], 10.8f, 0.1f);
}

TEST_F(Gears, HoweverADragEndsTheNextOneOnThePaperOnlyOrbits) {
    for (const char* ending : {"up 0", "cancel 0", "down 1 0.9 0.9\nwait 0.1\nup 0\nup 1"}) {
        // Reopening gives each ending an untouched train and camera.
        play(fmt::format("open 22\nwait 2\ndown 0 Gear1\nwait 0.1\n{}\nwait 0.1", ending));
        EXPECT_FALSE(activategear::instance->activate) << ending;
        EXPECT_NEAR(turns_during("drag 0.02 0.97 0.5 0.97 0.3")[0], 0, 0.01f) << ending;
        EXPECT_GT(orbit().x, 80) << ending;
    }
}

TEST_F(Gears, ACancelledOrbitEndsAndTheTiltHasALimit) {
    play("down 0 0.02 0.97\nwait 0.1\ncancel 0\nwait 0.1\ndrag Gear1 0.9 0.43 0.3");
    EXPECT_EQ(orbit().x, 46);
    play("drag 0.02 0.15 0.02 0.99 0.3");
    EXPECT_EQ(orbit().y, 85);
}

}  // namespace
}  // namespace games::gears
