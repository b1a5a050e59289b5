/*
 * Plays the can game through simulated taps and waits, then checks the controller, the settings
 * and the screen. `open` stores a level number before the game starts, since the controller reads
 * it on creation. The waits are matched to the game's own delays, so changing those delays can
 * break these tests.
 */
#include "games/ballgames/cans/can_game_controller.hpp"
#include "games/ballgames/cans/levels.hpp"
#include "games/ballgames/cans/pieces.hpp"
#include "tests/support/app_test.hpp"

namespace games::cans {
namespace {

constexpr std::string_view level_key = "currentLevel_canKnockDown";

class Cans : public support::AppTest {
protected:
    static CanGameController& game() { return *CanGameController::instance; }
    void open(int level) {
        settings().set_int(level_key, level);
        play("open 5\nwait 0.1");
    }
    void expect_level_stands() {
        std::vector<std::pair<Ref<Object>, Vec3>> places;
        for (Object* can : game().myCurrentLevel->children()) places.emplace_back(can, can->position());
        // Long enough to take in the change of gravity, which comes 2 s after the start.
        app->wait(12);
        for (const auto& [can, place] : places) EXPECT_LT(glm::distance(can->position(), place), 0.1f);
    }
    static Object* lowest_standing_can() {
        Object* lowest = nullptr;
        for (Object* can : game().myCurrentLevel->children()) {
            if (!can->get<CanScript>().hasFallen && (!lowest || can->position().y < lowest->position().y))
                lowest = can;
        }
        return lowest;
    }
};

TEST_F(Cans, EveryLevelStandsAtBothGravitiesAndCanBeCleared) {
    for (int number = 0; number < std::ssize(levels()); ++number) {
        SCOPED_TRACE(number);
        open(number);
        const Ref<Object> level = game().myCurrentLevel;
        expect_level_stands();  // set up under the light gravity, which then turns heavy

        // A wait of 1.5 s leaves time for the next ball, which comes within 0.9 s. With no can
        // left standing a turn just waits, and the loop ends when the change destroys the level.
        for (int throws = 0; level && throws < 16; ++throws) {
            if (Object* can = lowest_standing_can()) app->tap(*can);
            app->wait(1.5f);
        }
        EXPECT_FALSE(level);
        EXPECT_EQ(app->text("LevelNumber"), "2");
        EXPECT_LT(settings().get_int(level_key), std::ssize(levels()));
        expect_level_stands();  // the next, set up under the heavy
    }
}

TEST_F(Cans, AThrowJustAboveTheLowestShelfClearsTheCounter) {
    open(13);
    app->wait(2.5f);
    // Kept now, because the throw empties `game().ball`.
    const Ref<Object> ball = game().ball;
    app->tap(Vec2(main_camera().world_to_screen({0, 0.9f, 0})));
    ASSERT_TRUE(app->wait_until([&] { return ball->position().z > -2; }, 1));
    // The ball flies straight from y 1.58 at z -8 to y 0.9 at z 0, so three quarters of the way
    // along it is at 1.58 - 0.75 * 0.68 = 1.07.
    EXPECT_NEAR(ball->position().y, 1.05f, 0.1f);
}

TEST_F(Cans, AMissIsReplacedAndAReleaseOverAButtonThrowsNothing) {
    open(0);
    const Ref<Object> first = game().ball;
    play("tap Designs\nwait 0.3\ntap Design1");
    EXPECT_EQ(game().ball, first);
    EXPECT_EQ(game().canmat->texture, game().alltextures[1]);
    play("tap 0.1 0.3");
    EXPECT_FALSE(game().ball);
    // By then the missed ball has been replaced, at 0.9 s, and destroyed, at 2.5 s, which leaves
    // one child.
    app->wait(3);
    EXPECT_TRUE(game().ball);
    EXPECT_EQ(game().parentObj->child_count(), 1);
}

TEST_F(Cans, CansLeavingTogetherByTheBoundaryAdvanceExactlyOneLevel) {
    open(0);
    for (Object* can : game().myCurrentLevel->children()) can->move_by({12, 10, 0});
    app->wait(0.1f);
    // This extra call comes within the 0.3 s pause of the change, so it must have no effect.
    game().LoadNextLevel();
    app->wait(0.5f);
    EXPECT_EQ(game().currentLevel, 1);
    EXPECT_EQ(app->text("LevelNumber"), "2");
}

TEST_F(Cans, AStoredLevelOutOfRangeFallsBackToTheFirst) {
    for (const int stored : {-1, static_cast<int>(levels().size())}) {
        open(stored);
        EXPECT_EQ(game().currentLevel, 0);
    }
}

TEST_F(Cans, ABombBlastsOnceWhenTheBallHitsIt) {
    open(3);
    play(
        "wait 2.5\nexpect hidden Blast(Clone)\ntap BombCan\nwait 0.45\nexpect shown ManagerHit/Blast(Clone)");
    EXPECT_EQ(app->get("ManagerHit").child_count(), 1);
}

}  // namespace
}  // namespace games::cans
