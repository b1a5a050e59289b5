/*
 * Plays the game through scripted taps and drags and checks the result in the manager: where
 * splashes land and how they stack, what a short throw leaves, and how picks and unlocks behave.
 * The fixture opens the game first, so each test starts with a ball waiting on its stand.
 */
#include "games/presstoys/paintball/throwball_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::paintball {
namespace {

class PaintBall : public support::AppTest {
protected:
    PaintBall() { play("open 52\nwait 0.5"); }

    static ThrowballManager& manager() { return *ThrowballManager::instance; }
};

TEST_F(PaintBall, EachThrowLeavesOneSplashNearTheFingerAndOverTheOlderOnes) {
    int order = 0;
    for (const auto& [to, seconds] : {std::pair{Vec2{0.25f, 0.25f}, 0.1f}, {Vec2{0.7f, 0.45f}, 0.7f}}) {
        const Vec2 release = app->at(to.x, to.y);
        app->drag({app->centre_of(*manager().shotPoint), release}, seconds);
        // The pause of 1.5 seconds starts when the flick ends. After 1.3 there is still no ball,
        // and the further 0.3 makes 1.6, just past it, so the second throw finds a ball to drag.
        app->wait(1.3f);
        EXPECT_FALSE(manager().objBall) << "the next ball takes a second and a half";
        app->wait(0.3f);
        ASSERT_EQ(std::ssize(manager().splasheslist), order + 1);
        const Object& splash = *manager().splasheslist.back();
        EXPECT_LT(glm::distance(Vec2(main_camera().world_to_screen(splash.position())), release), 150);
        EXPECT_EQ(splash.get<SortingGroup>().order, order++);
    }
}

TEST_F(PaintBall, ABallThatFallsShortLeavesNoSplash) {
    // Held from before the throw, so the last check follows this very ball and not its successor.
    const Ref<Object> ball = manager().objBall;
    play("drag ShotPoint 0.8 0.86 0.7\nwait 2\nexpect text Counter 0");
    EXPECT_FALSE(ball);
}

TEST_F(PaintBall, APickRecoloursTheWaitingBallAndAnUnlockIsKept) {
    play("tap Colour3");
    EXPECT_EQ(manager().objBall->get<BallManager>().Ballnumber, 3);
    play("wait 0.5\ntap ColourLock4\nwait 1");
    // No second tap is needed here: the reward for the unlock also picks the colour.
    EXPECT_EQ(manager().objBall->find_below<MeshRenderer>().at(0)->material, manager().colors[4]);
    restart();
    play("open 52\nwait 0.1\nexpect hidden ColourLock4\nexpect shown ColourLock5");
}

}  // namespace
}  // namespace games::paintball
