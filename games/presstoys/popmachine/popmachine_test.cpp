/*
 * Plays the game through taps and checks the order of the machines, the rules of a round and the
 * handling of a pending reward. The helpers read the state of the pops from their sprites, as the
 * manager itself does, and win plays one whole round and reports where it led.
 */
#include "games/presstoys/popmachine/popit_machine_manager.hpp"
#include "games/presstoys/popmachine/popit_machines.hpp"
#include "tests/support/app_test.hpp"

namespace games::popmachine {
namespace {

class PopMachine : public support::AppTest {
protected:
    PopMachine() { play("open 38\nwait 0.5"); }

    // Looked up afresh on each call, since a win changes which machine is on show.
    static popitMachineManager& machine() {
        return find_object("Casing")->parent()->get<popitMachineManager>();
    }
    static std::vector<Ref<Image>> pops_showing(const Sprite& sprite) {
        std::vector<Ref<Image>> pops = machine().allpops;
        std::erase_if(pops, [&](Ref<Image> pop) { return pop->sprite != sprite; });
        return pops;
    }
    /// Gives the name of the machine that follows.
    std::string win() {
        // Listed before the first tap, because every tap changes the sprite that the list is
        // filtered by.
        const auto lit = pops_showing(machine().lightedSprite);
        EXPECT_TRUE(lit.size() >= 3 && lit.size() <= 5) << lit.size();
        for (const Ref<Image>& pop : lit) app->tap(pop->object());
        // Outlasts the half-second pause, so the next machine is already on show when its name is
        // read.
        app->wait(1);
        return machine().object().name;
    }
};

TEST_F(PopMachine, WinsSkipLockedMachinesAndIgnoreAPickByHand) {
    // Machines 0 to 2 are free. With 5 unlocked as well, the advance skips 3 and 4, and then 6 and
    // 7 on its way back to 0.
    settings().set_int("popitmac5", 1);
    for (const char* next : {"Machine1", "Machine2", "Machine5", "Machine0"}) EXPECT_EQ(win(), next);
    EXPECT_EQ(app->text("Wins"), "1");
    // The advance still counts from machine 0, so a win on machine 2 leads to 1 and not to 5.
    play("tap Pick2\nwait 0.5");
    EXPECT_EQ(win(), "Machine1");
}

TEST_F(PopMachine, EveryMachineCanBeWonByTouch) {
    hub().myboolforpopitmachinereward = false;
    // The eighth win wraps round to Machine0.
    for (int next = 1; next <= 8; ++next) EXPECT_EQ(win(), fmt::format("Machine{}", next % 8));
}

TEST_F(PopMachine, OnlyAnUnlitPopEndsTheRound) {
    const auto lit = pops_showing(machine().lightedSprite);
    app->tap(lit[0]->object());
    // The second tap falls on a pressed pop. Had it counted as a miss, a new round would have
    // cleared the pressed one within the wait.
    app->tap(lit[0]->object());
    app->wait(1);
    EXPECT_EQ(pops_showing(machine().pressedSprite).size(), 1u);

    app->tap(pops_showing(machine().unpressedSprite)[0]->object());
    // Tapped during the pause after the miss, when a lit pop must not react.
    app->tap(lit[1]->object());
    EXPECT_EQ(lit[1]->sprite, machine().lightedSprite) << "the pops are off after a miss";
    app->wait(1);
    EXPECT_TRUE(pops_showing(machine().pressedSprite).empty());
    play("expect shown Machine0\nexpect text Wins 0");
}

TEST_F(PopMachine, AnAdvanceAndAPendingVideoLeaveEachOtherAlone) {
    restart({.channel = app::Channel::Google});
    app->open(38);
    popitmachines& selector = *popitmachines::instance;
    selector.popitmachinerewardedbutton(4);
    // Moves the count from 0 to 1 while the video for machine 4 is still pending.
    selector.restartgame();
    EXPECT_EQ(machine().object().name, "Machine1");

    ads().GiveRewardHere();
    play("expect setting popitmac4 1\nexpect shown Machine4");
    // The reward moved the count to 4, and 5 to 7 are locked, so the next is 0.
    selector.restartgame();
    EXPECT_EQ(machine().object().name, "Machine0");
}

}  // namespace
}  // namespace games::popmachine
