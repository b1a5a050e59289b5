/*
 * Plays the conveyor game through scripted drags and taps, and checks its counters and objects.
 * The fixture opens the game and waits for the first block; `cut_slice` makes one full swipe, and
 * `cut_block` repeats it until the block is used up. Most tests then disturb the feed or the
 * change of blocks at an awkward moment and check that the game stays in step. The last two cover
 * the swipe detector.
 */
#include "games/cuttoys/conveyor/game_manager_cut.hpp"
#include "games/cuttoys/conveyor/swipe_detector.hpp"
#include "tests/support/app_test.hpp"

namespace games::conveyor {
namespace {

class ConveyorTest : public support::AppTest {
protected:
    ConveyorTest() { play("open 19\nwait 1"); }

    static GameManagercut& game() { return *GameManagercut::instance; }
    void cut_slice() { play("drag 0.8 0.3 0.8 0.75 1.3\nwait 0.05"); }
    // Ends while the finished block is still there: the next one comes 1.15 s after the last slice
    // drops, and `cut_slice` waits just 0.05 s. A failed assert leaves this helper, not the test
    // that called it.
    void cut_block() {
        for (int cut = 1; cut <= game().numberofpieces; ++cut) {
            cut_slice();
            ASSERT_EQ(game().PushCounter, cut) << "kind " << game().PrefabCounter;
        }
    }
};

TEST_F(ConveyorTest, EverySwipeCutsASliceBlockAfterBlockAndLockedKindsAreSkipped) {
    // Kind 2 stays locked, so the order goes from 1 to 3, and from 5 round to 0.
    for (const int kind : {3, 4, 5}) GameManagercut::locks.unlock(kind);
    for (const int kind : {0, 1, 3, 4, 5, 0}) {
        ASSERT_EQ(game().PrefabCounter, kind);
        cut_block();
        app->wait(1.5f);
    }
    EXPECT_EQ(app->text("Counter"), "6");
    // Time for the pieces to be carried off and removed.
    app->wait(10);
    EXPECT_EQ(app->get("Offcuts").child_count(), 0);
}

TEST_F(ConveyorTest, AHalfCutSliceWaitsAndANewBlockClearsIt) {
    // The cutting swipe backwards, then one straight across: neither may cut.
    play("drag 0.8 0.7 0.8 0.3 1.3\ndrag 0.1 0.5 0.9 0.5 1.3\nexpect hidden Slice");
    // This swipe stops short of the drop height, so the slice is cut but not counted.
    play("drag 0.8 0.3 0.8 0.6 0.7\nwait 1\nexpect shown Load/Slice");
    EXPECT_EQ(game().PushCounter, 0);

    play("tap Kind1\nwait 1\nexpect hidden Slice");
    cut_slice();
    EXPECT_EQ(game().PushCounter, 1);
}

TEST_F(ConveyorTest, ChoosingAKindAtAnyMomentOfAFeedLeavesItInStep) {
    // Each pass makes the second choice one frame later, to meet the feed at each of its stages. A
    // push surviving from the first block would move the second too far, and two swipes would not
    // give two slices.
    for (int frames = 0; frames < 14; ++frames) {
        game().selectmeshofchoice_withoutad(0);
        for (int i = 0; i < frames; ++i) app->run_frame();
        game().selectmeshofchoice_withoutad(0);
        app->wait(1);
        cut_slice();
        cut_slice();
        ASSERT_EQ(game().PushCounter, 2) << frames;
    }
}

TEST_F(ConveyorTest, AKindChosenWhileABlockFinishesStays) {
    cut_block();
    // Two seconds outlast the 1.15 s change of blocks, so a routine still running would have
    // replaced the jelly. The finished block must count all the same.
    play("tap Kind0\nwait 2\nexpect shown jelly(Clone)\nexpect text Counter 1");
}

TEST_F(ConveyorTest, AVideoPaysForItsOwnKindAfterANewBlockCameIn) {
    restart({.channel = app::Channel::Google});
    play("open 19\nwait 1");
    cut_block();
    game().meshslicerewardedbutton(4);
    // The count shows that the new block has come in while the reward is still awaited, so
    // `PrefabCounter` has moved on from 4.
    app->wait_until([&] { return app->text("Counter") == "1"; });
    ASSERT_TRUE(GameManagercut::ismeshslicereward);
    play("await setting meshslice4 1\nexpect shown cake(Clone)");
}

TEST_F(ConveyorTest, ASwipeIsMeasuredInPixelsOfTheDisplayWhateverItsSize) {
    struct Case {
        IVec2 size;
        /// Beyond the least swipe.
        float pixels_beyond;
        int swipes;
    };
    // The logical screen is 1080 wide: on a display half as wide a display pixel is two of its units.
    for (const Case& each : {Case{{540, 960}, -1, 0}, Case{{540, 960}, 1, 1}, Case{{1440, 2560}, 1, 1}}) {
        SCOPED_TRACE(fmt::format("{} pixels beyond on {}x{}", each.pixels_beyond, each.size.x, each.size.y));
        restart({.size = each.size});
        play("open 19\nwait 1");
        int swipes = 0;
        SwipeDetector::OnSwipe.subscribe(*SwipeDetector::instance, [&swipes](const SwipeData& data) {
            swipes += data.Direction == SwipeDirection::Down;
        });
        // One move, and the lift where it ended.
        const float pixels = SwipeDetector::instance->minDistanceForSwipe + each.pixels_beyond;
        // Drags are given in logical units, so pixels are divided by the scale: at 540 wide, 0.5
        // pixels to a unit, one pixel is 2 units.
        const Vec2 from = app->at(0.8f, 0.5f);
        app->drag({from, from - Vec2{0, pixels / screen().pixels_per_unit()}}, frame_seconds);
        EXPECT_EQ(swipes, each.swipes);
    }
}

TEST_F(ConveyorTest, TheSwipeHandlerLeavesWithTheGame) {
    play("back\nwait 1");
    // `OnSwipe` belongs to the class, so it outlasts the game, and a handler left behind would be
    // called for objects that are gone.
    EXPECT_FALSE(SwipeDetector::OnSwipe.has_handlers());
}

}  // namespace
}  // namespace games::conveyor
