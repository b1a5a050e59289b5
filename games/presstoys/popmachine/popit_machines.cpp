/*
 * Decides which machine is on show and opens locked ones through a rewarded video. Picks by hand
 * and automatic advances both end in selectMachine_withoutad, but only an advance or a granted
 * reward moves machinenumber.
 */
#include "games/presstoys/popmachine/popit_machines.hpp"

namespace games::popmachine {

void popitmachines::on_start() {
    instance = this;
    ispopitmachinereward = false;
    selectMachine_withoutad(0);
    locks.are_active() ? afterreward() : norewardedvideos();
}

void popitmachines::selectMachine(int a) {
    selectMachine_withoutad(a);
    myintfunc();
}

void popitmachines::selectMachine_withoutad(int a) {
    show_only(allpopitmachines, a);
    selectors->highlight(a);
}

void popitmachines::restartgame() {
    // Starts one past the current machine. With 0, 1, 2 and 5 available, 2 leads to 5, and 5 leads
    // back to 0.
    machinenumber = locks.first_available_from(machinenumber + 1);
    selectMachine_withoutad(machinenumber);
}

void popitmachines::popitmachinerewardedbutton(int macnumber) {
    // Kept apart from machinenumber, so an advance while the video is pending does not change
    // which machine it unlocks.
    machine_to_unlock_ = macnumber;
    ask_for_reward(ispopitmachinereward);
}

void popitmachines::givereward() {
    // The advance now counts on from the unlocked machine.
    machinenumber = machine_to_unlock_;
    locks.unlock(machinenumber);
    afterreward();
    selectMachine_withoutad(machinenumber);
}

}  // namespace games::popmachine
