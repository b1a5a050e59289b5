/*
 * Plays the game through its button and checks the saw's cycle, its sound and its hints. The saw's
 * direction serves as the clock: a change from Returning to Rising marks the end of one full
 * round.
 */
#include "games/cuttoys/goldcutter/gold_cut_manager.hpp"
#include "games/cuttoys/goldcutter/gold_cutter.hpp"
#include "tests/support/app_test.hpp"

namespace games::goldcutter {
namespace {

class GoldCutterTest : public support::AppTest {
protected:
    // The second of waiting outlasts ready_delay, so the saw can rise as soon as a test presses
    // the button.
    GoldCutterTest() { play("open 55\nwait 1"); }

    static GoldCutter& saw() { return *GoldCutter::instance; }
    static float height() { return saw().object().position().y; }
};

TEST_F(GoldCutterTest, EachClimbCutsEveryBarOnceFromTheBottomUpAndEverySliceIsCaught) {
    std::vector<float> cuts;
    GoldCutManager::instance->slice_cut.subscribe([&](Object& slice) { cuts.push_back(slice.position().y); });
    play("down 0 StartButton");
    for (int climb = 0; climb < 8; ++climb) {
        ASSERT_TRUE(app->wait_until([] { return saw().direction == GoldCutter::Direction::Returning; }));
        ASSERT_TRUE(app->wait_until([] { return saw().direction == GoldCutter::Direction::Rising; }));
        // Bars are cut on the way up, so at the start of the next climb the list holds the last
        // one's three cuts and no new ones.
        ASSERT_EQ(cuts.size(), 3);
        EXPECT_TRUE(cuts[0] < cuts[1] && cuts[1] < cuts[2]);
        cuts.clear();
    }
    play("up 0\nwait 3\nexpect hidden Slice(Clone)");
}

TEST_F(GoldCutterTest, LettingGoStopsTheSawAndItsSoundWhereItIs) {
    play("down 0 StartButton\nwait 0.5");
    // Half a second of holding lifts the saw by about 0.75, which brings it into the first bar.
    EXPECT_EQ(saw().Cuttingsound->pitch, 1.93f);
    play("up 0\nwait 0.1");
    const float stopped = height();
    app->wait(1);
    EXPECT_EQ(height(), stopped);
    EXPECT_FALSE(saw().Cuttingsound->is_playing());

    play("down 0 StartButton\nwait 0.4");
    // 0.4 s at 1.5 a second is 0.6; the tolerance of 0.06 allows for 0.04 s of climbing.
    EXPECT_NEAR(height(), stopped + 0.6f, 0.06f);
    EXPECT_EQ(saw().Cuttingsound->pitch, 2.3f);
}

TEST_F(GoldCutterTest, TheHandLeavesTheButtonWhileItIsHeldAndTheCaptionGoesWithTheFirstCut) {
    play("down 0 StartButton\nwait 0.4");
    EXPECT_FALSE(app->is_shown("Hand")) << "the hand is off the held button";
    EXPECT_EQ(app->text("Hint"), "Hold to cut");
    ASSERT_TRUE(app->wait_until([] { return saw().direction == GoldCutter::Direction::Returning; }));
    // The hint is told to go when the first bar is through; this leaves it time to disappear.
    app->wait(0.5f);
    EXPECT_FALSE(app->is_shown("Hint"));
}

}  // namespace
}  // namespace games::goldcutter
