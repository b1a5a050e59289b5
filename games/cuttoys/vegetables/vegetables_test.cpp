/*
 * Plays the running chopping game, partly through script commands and partly by calling
 * startCuttingFun directly, and checks the cuts, the board's return, the counter and the gate. The
 * fixture opens the game and waits a second before each test. CurrentVegitable is read afresh
 * where it is needed, because finishing a vegetable replaces it.
 */
#include "games/cuttoys/vegetables/chopveg.hpp"
#include "tests/support/app_test.hpp"

namespace games::vegetables {
namespace {

class VegetablesTest : public support::AppTest {
protected:
    VegetablesTest() : AppTest({.channel = app::Channel::Google}) { play("open 6\nwait 1"); }

    static Chopveg& game() { return game_root().get<Chopveg>(); }
    void chop_all_at_once(int extra_presses = 0) {
        // One press for each child finishes a vegetable. The number is fixed before the loop, so
        // that the cuts cannot change it.
        const int presses = game().CurrentVegitable->child_count() + extra_presses;
        for (int i = 0; i < presses; ++i) game().startCuttingFun();
    }
};

TEST_F(VegetablesTest, AllSixComeInTurnAndTheKnifeStandsAtEachCut) {
    const int first = game().vegetableIndex;
    // Seven rounds for six vegetables: the last one proves that the index wraps round.
    for (int done = 0; done <= 6; ++done) {
        ASSERT_EQ(game().vegetableIndex, (first + done) % 6);
        const std::vector<Object*> slices = game().CurrentVegitable->children();
        for (std::size_t k = slices.size() - 1; k > 0; --k) {
            app->wait(2);
            ASSERT_NEAR(drawn_bounds(*slices[k]).min.x, 0, 0.01f) << game().CurrentVegitable->tag << k;
            game().startCuttingFun();
        }
        game().startCuttingFun();
        play("wait 0.1\nexpect hidden CutButton\nawait shown CutButton");
    }
    EXPECT_EQ(app->text("Counter"), "7");
}

TEST_F(VegetablesTest, PressesWithNoSliceLeftAreIgnored) {
    chop_all_at_once(2);
    app->wait(0.1f);
    game().startCuttingFun();
    play("wait 1\nexpect text Counter 1");
    EXPECT_TRUE(game().CurrentVegitable->find_below<Body>().empty());
}

TEST_F(VegetablesTest, ACutDuringTheBoardsReturnIsNotUndoneByIt) {
    chop_all_at_once();
    play("wait 0.1\nawait shown CutButton\ntap CutButton\nwait 3");
    const Object& vegetable = *game().CurrentVegitable;
    // The tap made one cut, so the slice now due at x = 0 is the second from the end.
    EXPECT_NEAR(drawn_bounds(vegetable.child(vegetable.child_count() - 2)).min.x, 0, 0.01f);
}

TEST_F(VegetablesTest, EveryThirdVegetableRunsTheGate) {
    // An ad still showing from the start would fail the first round.
    ASSERT_TRUE(app->wait_until([] { return !ads().isShowingInt; }));
    for (const bool is_gated : {false, false, true}) {
        chop_all_at_once();
        app->wait(0.7f);
        EXPECT_EQ(ads().isShowingInt, is_gated);
    }
}

}  // namespace
}  // namespace games::vegetables
