/*
 * Keeps one board on show, moves on after a completion and opens locked boards through rewarded
 * videos. Every choice ends in SelectPopFfornonvid, which shows the board and highlights its
 * button; while the locks are active, the automatic moves first skip locked boards. popnumber
 * carries the requested board from the button press to givereward.
 */
#include "games/presstoys/popit/shape_selector.hpp"

namespace games::popit {
namespace {

constexpr float pause_after_shape = 1;
constexpr Colour just_unlocked{0, 1, 0, 1};

}  // namespace

void ShapeSelector::on_create() {
    reward_flag_ = false;
    locks.are_active() ? afterreward() : norewardedvideos();
}

void ShapeSelector::SelectPopFfornonvid(int a) {
    show_only(pops, -1);  // so that picking the shape on show restarts it
    show_only(pops, a);
    currentshapeint = a;
    Buttons->highlight(a);
    myintfunc();
}

void ShapeSelector::Completed() {
    // Wraps after the last shape, so with 14 of them 13 leads to 0. AfterFail may then move
    // further, past locked ones.
    currentshapeint = (currentshapeint + 1) % locks.item_count;
    call_after(pause_after_shape,
               locks.are_active() ? &ShapeSelector::AfterFail : &ShapeSelector::AfterFailnonvid);
    completed.raise();
}

void ShapeSelector::poprewardedbutton(int popno) {
    popnumber = popno;
    ask_for_reward(reward_flag_);
}

void ShapeSelector::givereward() {
    // The unlocking comes first, or afterreward would skip past the shape just earned.
    locks.unlock(popnumber);
    afterreward();
    Buttons->card(popnumber).colour = just_unlocked;
}

void ShapeSelector::afterreward() {
    Buttons->afterreward();
    SelectPopF(popnumber);
}

void ShapeSelector::norewardedvideos() {
    Buttons->norewardedvideos();
    SelectPopFfornonvid(popnumber);
}

}  // namespace games::popit
