/*
 * Plays scripted touches on the running app and checks the gun's firing, aim, reloads and locks.
 * Each test starts with the toy open and a wait that lets the opening reload finish, since the gun
 * can't fire before then.
 */
#include "games/presstoys/cashgun/cash_machine.hpp"
#include "tests/support/app_test.hpp"

namespace games::cashgun {
namespace {

class CashGun : public support::AppTest {
protected:
    CashGun() { play("open 9\nwait 2"); }
    static animationControlScript& reload() { return *animationControlScript::instance; }
};

TEST_F(CashGun, OnlyTheMiddleFiresButSlidingOutKeepsTheStreamWithTheGaugeFrozen) {
    play("down 0 0.2 0.5\nwait 0.5\nexpect hidden Cash\nmove 0 0.5 0.5\nwait 1\nmove 0 0.8 0.5\nwait 1");
    EXPECT_TRUE(app->is_shown("Cash"));
    // Only the second spent in the middle counts; the half second before it and the second after
    // it are outside.
    EXPECT_NEAR(reload().timer, 1, 0.05f);
    play("up 0\nwait 0.1\nexpect hidden Cash\nexpect hidden Whirr");
}

TEST_F(CashGun, AimStopsAtSixtyDegrees) {
    play("repeat 3\ndrag 0.3 0.7 0.7 0.3 0.2\nend");
    // RotY is negated when it is applied, hence -60.
    EXPECT_LT(angle_between(app->get("Gun").rotation(), euler(60, -60, 0)), 0.2f);
}

TEST_F(CashGun, EveryChoiceOfBillsPlaysAWholeReloadThatEndsWithTheGunAtRest) {
    const Vec3 loaded = app->get("Wad").local_position();
    // Twelve rounds play each of the four designs three times, and the exact comparison would show
    // any drift left by a reload.
    for (int round = 0; round < 12; ++round) {
        play(fmt::format("tap Design{}\nwait 0.8\nexpect hidden Controls\nwait 0.9", round % 4));
        ASSERT_FALSE(reload().animation_playing) << round;
        EXPECT_EQ(app->get("Wad").local_position(), loaded) << round;
    }
}

TEST_F(CashGun, TheTwoRowsKeepTheirOwnLocks) {
    play("tap ColourLock4\nwait 0.5");
    restart();
    play("open 9\nwait 2\nexpect hidden ColourLock4\nexpect shown DesignLock4\nexpect shown ColourLock9");
    // Clearing this flag opens the row of bills alone; the colours keep their remaining locks.
    hub().myboolforcashguncashreward = false;
    play("open 9\nwait 2\nexpect hidden DesignLock4\nexpect shown ColourLock9");
}

}  // namespace
}  // namespace games::cashgun
