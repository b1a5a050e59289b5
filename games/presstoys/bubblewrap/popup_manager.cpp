/*
 * Counts pops and moves from one screen of bubbles to the next. Touches are read each frame, and
 * changesprite counts a whole bubble once, raises the events and, after the last one, brings on
 * the next available screen following a pause. Each change of screen goes through
 * show_fresh_screen, which makes the bubbles whole and restarts that screen's count.
 */
#include "games/presstoys/bubblewrap/popup_manager.hpp"

#include "games/common/view.hpp"

namespace games::bubblewrap {
namespace {

constexpr float pause_after_sheet = 1;

}  // namespace

void PopupManager::on_enable() {
    resetcounter = popcounter = 0;
    counter->set_number(0);
    Resetpops();
}

void PopupManager::on_start() {
    instance = this;
    iswrapperreward = false;
    fit_camera_to_width(rink->bounds().size().x);
    show_fresh_screen(0);
    locks.are_active() ? afterreward() : norewardedvideos();
}

void PopupManager::changesprite(Object& bubble) {
    Sprite& look = bubble.get<SpriteRenderer>().sprite;
    // A finger that crosses a popped bubble again must not count it twice.
    if (look != unpoped) return;
    look = rng().pick(poped);
    bubble.get<AudioSource>().play();
    bubble_popped.raise(bubble);
    counter->set_number(++popcounter);

    // With 30 bubbles, the first 29 return here and the thirtieth finishes the sheet.
    if (++resetcounter < totalpops) return;
    resetcounter = 0;
    sheet_finished.raise();
    call_after(pause_after_sheet, &PopupManager::Resetpops);
    call_after(pause_after_sheet, &PopupManager::myintfunc);
}

void PopupManager::Resetpops() {
    show_fresh_screen(locks.first_available_from(currentpopscreen + 1));
}

void PopupManager::selectwrappeer(int a) {
    show_fresh_screen(a);
    myintfunc();
}

void PopupManager::show_fresh_screen(int number) {
    // A number out of range throws here, before any state has changed.
    const Object& bubbles = *popsscreen.at(number);
    for (Object* bubble : bubbles.children()) bubble->get<SpriteRenderer>().sprite = unpoped;
    currentpopscreen = number;
    totalpops = bubbles.child_count();
    resetcounter = 0;
    show_only(popsshapes, number);
    screen_buttons->highlight(number);
}

void PopupManager::wrapperrewardedbutton(int wrappernumber) {
    // Kept because the request passes only a flag; givereward reads the number back.
    screen_to_unlock_ = wrappernumber;
    ask_for_reward(iswrapperreward);
}

void PopupManager::givereward() {
    locks.unlock(screen_to_unlock_);
    afterreward();
    selectwrappeer_withoutad(screen_to_unlock_);
}

void poptouch::on_frame() {
    for (const Touch& touch : input().touches()) {
        log_phase(touch);
        if (touch.began_or_moved()) pop_at(touch.position);
    }
}

}  // namespace games::bubblewrap
