/*
 * Plays the game through its screens with scripted taps and timed flicks, and checks the score,
 * the marks and the waiting ball. Each flick first waits until the thrower is ready, so throws can
 * follow one another without fixed pauses.
 */
#include "games/ballgames/basketball/basketball_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::basketball {
namespace {

class Basketball : public support::AppTest {
protected:
    Basketball() { play("open 21\nwait 1"); }

    static Throwball& thrower() { return *Throwball::instance; }
    static basketballMaanger& manager() { return *basketballMaanger::instance; }
    void flick(Vec2 to, float seconds = 0.15f) {
        ASSERT_TRUE(app->wait_until([] { return thrower().state == Throwball::ShotState::Ready; }, 4));
        app->drag({app->centre_of(*thrower().shotPoint), app->at(to.x, to.y)}, seconds);
    }
};

TEST_F(Basketball, BriskFlicksScoreOnEveryScreenAndEveryBallReachesTheGround) {
    for (const IVec2 size : {IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}}) {
        restart({.size = size});
        play("open 21\nwait 1\ntap FreePlay");
        for (const Vec2 to : {Vec2{0.5f, 0.42f}, Vec2{0.48f, 0.5f}, Vec2{0.52f, 0.58f}}) flick(to);
        // These slower flicks are not to score: six balls are thrown and the score expected is 3.
        for (const float seconds : {0.3f, 0.45f, 0.8f}) flick({0.5f, 0.5f}, seconds);
        app->wait(7);
        EXPECT_EQ(app->text("Score"), "3") << size.y;
        EXPECT_EQ(thrower().parentobj->child_count(), 1) << "only the waiting ball";
    }
    play("tap Reset\nexpect text Score 0");
}

TEST_F(Basketball, OnlyRealThrowsUseUpTheFiveShots) {
    play("tap FiveBalls");
    for (int shot = 0; shot < 5; ++shot) {
        flick({0.9f, 0.5f});
        // A tap is no throw, so it must not use up a shot.
        play("tap 0.5 0.5");
    }
    play("await shown FinalScreen\nexpect text Misses 5");
    // Out of balls, `charge_ball` returns before it makes a new one.
    EXPECT_FALSE(thrower().objBall);
    play("wait 0.5\ntap PlayAgain");
    EXPECT_TRUE(thrower().objBall);
}

TEST_F(Basketball, AMissThatLandsBesideAGoalIsStillAMiss) {
    play("tap FiveBalls");
    flick({0.5f, 0.5f});
    // The same path drawn out over 0.6 seconds is the miss.
    flick({0.5f, 0.5f}, 0.6f);
    app->wait(3);
    const auto marks = [](const Sprite& kind) {
        return std::ranges::count(manager().allimages, kind,
                                  [](const Ref<Image>& mark) { return mark->sprite; });
    };
    EXPECT_EQ(marks(manager().goaled), 1);
    EXPECT_EQ(marks(manager().notgoaled), 1);
}

TEST_F(Basketball, ABallFromBeforeARestartLeavesNoMark) {
    play("tap FiveBalls");
    flick({0.5f, 0.5f});
    // The ball is still on its way when the mode is chosen again; the wait lets it land, and by
    // then `round_balls_` no longer holds it.
    play("tap Modes\nwait 0.4\ntap FiveBalls\nwait 4\nexpect hidden Mark0");
}

TEST_F(Basketball, ATimeoutDoesNotDisturbTheNextFlick) {
    play("tap FreePlay\ndown 0 ShotPoint\nwait 0.1\nmove 0 0.5 0.5\nwait 5.1\nup 0\nwait 1.5");
    EXPECT_TRUE(thrower().objBall);
    // A call left waiting would set the state back to `Charging` in the midst of the next flick.
    EXPECT_FALSE(thrower().is_call_pending(&Throwball::instantiatenew));
}

}  // namespace
}  // namespace games::basketball
