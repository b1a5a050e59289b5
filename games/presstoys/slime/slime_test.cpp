/*
 * Plays scripted touches on the running game and then reads the sheet's points directly, so the
 * checks are on distances, tints, sounds and object counts. The measuring helper also asserts on
 * the points it visits, which makes each measurement a check of its own. The spring test stands
 * apart: it joins two points by hand and needs no app.
 */
#include "games/presstoys/slime/main_controller.hpp"
#include "tests/support/app_test.hpp"

namespace games::slime {
namespace {

class Slime : public support::AppTest {
protected:
    Slime() { play("open 51\nwait 0.1"); }

    static slimeScreen& sheet() { return *slimeScreen::instance; }
    static float furthest_move() {
        float furthest = 0;
        for (const screenPoints& point : sheet().screenPointsIns()) {
            const float move = glm::distance(point.Position, point.OriginalPosition);
            // A NaN has to be caught here: std::max keeps its first argument when the comparison
            // is false, so a NaN would leave the returned distance unchanged.
            EXPECT_TRUE(std::isfinite(move) && (move == 0 || !point.Clamped)) << move;
            furthest = std::max(furthest, move);
        }
        return furthest;
    }
    void apply_preset(int number) {
        app->get(fmt::format("Preset{}", number)).get<slimeButton>().ButtonFunction();
    }
};

TEST(SlimeSpring, PullsWhenStretchedAndNeverPushes) {
    // The pull expected at length 3 is 0.25 times the 2 units beyond 1, which is 0.5. The right
    // point, built with 2 where the left has 1, gets half of that the other way.
    for (const auto& [length, pull] : {std::pair{0.5f, 0.0f}, {1, 0}, {3, 0.5f}}) {
        screenPoints left({}, 1, 1, {}), right(axis::right, 2, 1, {});
        left.ConnectTo(right, screenSpring::Right, 0.25f, 0.1f, 1);
        right.Position.x = length;
        left.UpdateSprings();
        EXPECT_NEAR(left.Acceleration.x, pull, 0.002f);
        EXPECT_NEAR(right.Acceleration.x, -pull / 2, 0.002f);
    }
}

TEST_F(Slime, ADentSpringsBackOnlyUntilTheTimerRunsOut) {
    app->get("Controller").get<mainController>().pressTime = 0.5f;
    play("down 0 0.5 0.5\nwait 0.5");
    const float pressed = furthest_move();
    EXPECT_GT(pressed, 1.5f);
    play("up 0\nwait 1");
    const float left = furthest_move();
    EXPECT_TRUE(left > 0.2f && left < pressed - 0.1f) << left;
    app->wait(1);
    // Compared exactly, because the sheet has to stand still by now and not merely be slow,
    // although it is still dented.
    EXPECT_EQ(furthest_move(), left);
}

TEST_F(Slime, LiftingPausesTheKneadAndTheNextPressCarriesItOn) {
    const AudioSource& knead = *app->get("Controller").get<mainController>().slimeSource;
    play("down 0 0.5 0.5\nmove 0 0.55 0.5\nwait 0.3");
    EXPECT_TRUE(knead.is_playing());
    // Counted after the first press has made its sounds, so the difference below covers just the
    // lift and the second press.
    const int started = audio().sounds_played();
    play("up 0\nwait 0.3");
    EXPECT_FALSE(knead.is_playing());
    play("down 0 0.5 0.5\nmove 0 0.45 0.5\nwait 0.3");
    EXPECT_TRUE(knead.is_playing());
    EXPECT_EQ(audio().sounds_played() - started, 2)
        << "the unstick and the squelch, and no knead begun again";
}

TEST_F(Slime, APressThatBeginsOnAButtonNeverReachesIt) {
    play("drag Preset1 0.4 0.5 0.5");
    EXPECT_EQ(furthest_move(), 0);
}

TEST_F(Slime, NoPresetBlowsUpUnderAScribble) {
    for (int number = 0; number < 10; ++number) {
        apply_preset(number);
        play("drag 0.05 0.2 0.95 0.5 0.05 0.7 0.6 0.2 0.5 0.7 0.8\nwait 0.5");
        EXPECT_LT(furthest_move(), 5) << "preset " << number;
    }
}

TEST_F(Slime, TintsStayWithinAColour) {
    sheet().Reset({0.5f, 0.5f, 0.5f, 1});
    for (int push = 0; push < 200; ++push) sheet().AddScreenForce({}, {}, 0, 0.5f, {1, 0, 0.6f, 0}, true);
    // Shows that the pushes did reach the sheet. Without it the range check below would also pass
    // on the untouched grey of 0.5.
    EXPECT_EQ(sheet().point(sheet().screenWidth / 2, sheet().screenHeight / 2).TargetColor.r, 1);
    for (const screenPoints& point : sheet().screenPointsIns()) {
        const Vec4 tint = point.TargetColor.vector();
        // Equal only if red, green and blue already lie within 0 to 1 and alpha is exactly 1; a
        // red of 1.1 would be clamped to 1 and differ.
        ASSERT_EQ(tint, Vec4(glm::clamp(Vec3(tint), 0.0f, 1.0f), 1));
    }
}

TEST_F(Slime, DecorationsAreReplacedAndGoWithTheGame) {
    const auto charms = [] { return std::ranges::count(active_objects(), "Charm(Clone)", &Object::name); };
    play("tap Preset1\ntap Preset2\nwait 0.1");
    EXPECT_TRUE(charms() > 20 && charms() <= 30) << charms();
    play("down 0 0.5 0.5\nwait 0.1\nback\nwait 0.2\nup 0");
    EXPECT_EQ(charms(), 0);
    // The game was left with the finger still down. touchCheck is static and outlives the scene,
    // so a stale press would show up in this second opening.
    app->open(51);
    EXPECT_FALSE(mainController::touchCheck);
}

}  // namespace
}  // namespace games::slime
