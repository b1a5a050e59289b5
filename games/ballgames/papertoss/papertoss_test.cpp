/*
 * Plays the game through simulated touches and checks the throw, the score and the emptying of the
 * basket. The fixture opens the game and lets it settle; flick() drags from the shot point to a
 * fraction of the screen and waits 1.2 seconds before the test reads the manager or the trigger.
 * The waits lean on the delays set in the manager's code, so changing those can break these tests.
 */
#include "games/ballgames/papertoss/toss_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::papertoss {
namespace {

class PaperToss : public support::AppTest {
protected:
    PaperToss() { play("open 15\nwait 1.5"); }

    static TossManager& manager() { return *TossManager::instance; }
    TossTrigger& basket() { return app->get("Inside").get<TossTrigger>(); }
    void flick(Vec2 to, float seconds) {
        app->drag({app->centre_of(*manager().shotPoint), app->at(to.x, to.y)}, seconds);
        app->wait(1.2f);
    }
};

TEST_F(PaperToss, TheQuickerTheFlickTheHarderTheThrow) {
    for (const auto& [seconds, speed] : {std::pair{0.1f, 12.0f}, {0.375f, 7.5f}, {0.7f, 3.0f}}) {
        flick({0.5f, 0.5f}, seconds);
        EXPECT_NEAR(manager().shotPower, speed, 0.3f) << seconds;
    }
}

TEST_F(PaperToss, APressBesideTheBallThrowsNothingAndAFlickHeldTooLongLosesIt) {
    const Ref<Object> ball = manager().objBall;
    play("drag 0.2 0.7 0.5 0.5 0.15");
    EXPECT_EQ(manager().objBall, ball);
    play("down 0 ShotPoint\nwait 0.1\nmove 0 0.5 0.5\nwait 4.8");
    EXPECT_EQ(manager().objBall, ball);
    play("wait 1.5");
    EXPECT_FALSE(ball);
    EXPECT_EQ(manager().state, TossManager::ShotState::Ready);
}

TEST_F(PaperToss, BriskFlicksScoreOnEveryScreenAndEveryMissIsClearedAway) {
    for (const IVec2 size : {IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}}) {
        restart({.size = size});
        play("open 15\nwait 1.5");
        // Three quick flicks must score; the slower ones and the one to the far left must miss,
        // hence the 3 below.
        for (const Vec2 to : {Vec2{0.5f, 0.3f}, Vec2{0.45f, 0.45f}, Vec2{0.55f, 0.6f}}) flick(to, 0.15f);
        for (const float seconds : {0.35f, 0.45f, 0.8f}) flick({0.5f, 0.5f}, seconds);
        flick({0.02f, 0.5f}, 0.15f);
        // Longer than the three seconds a missed ball stays after touching the ground.
        app->wait(5);
        EXPECT_EQ(basket().score, 3) << size.y;
        EXPECT_EQ(manager().parentobj->child_count(), 1) << "only the waiting ball";
    }
}

TEST_F(PaperToss, TheFortiethBallPausesThrowingWhileTheBasketIsEmptiedAndRecoloured) {
    // One goal short of a basketful of 40.
    basket().score = 39;
    flick({0.5f, 0.5f}, 0.15f);
    ASSERT_TRUE(app->wait_until([] { return TossTrigger::Dontshoot; }, 2));
    const Ref<Object> waiting = manager().objBall;
    flick({0.5f, 0.5f}, 0.15f);
    EXPECT_EQ(manager().objBall, waiting);
    // With the flick's 1.35 seconds, about 2.65 have passed since the goal: past the emptying at
    // 1.5 and the end of the pause at 2.5.
    app->wait(1.3f);
    EXPECT_EQ(manager().papercontainer->child_count(), 0);
    EXPECT_EQ(manager().BasketBody->material, manager().BasketMaterials[1]);
    play("tap 0.5 0.5");
    EXPECT_NE(manager().objBall, waiting);
}

}  // namespace
}  // namespace games::papertoss
