/*
 * Turns touches into switch flips. A touch that begins on an object with either tag calls that
 * switch's handler through the shared instance, which on_start must have set by then. The handler
 * swaps the switch's two looks, makes its light follow and plays the click.
 */
#include "games/presstoys/lightswitches/buttons_script.hpp"

namespace games::lightswitches {
namespace {

void flip(Object& on_look, Object& off_look, Object& light) {
    // Read before either look changes, since the on look is the record of the switch's state.
    const bool turns_on = !on_look.is_active_in_scene();
    on_look.set_active(turns_on);
    off_look.set_active(!turns_on);
    light.set_active(turns_on);
}

}  // namespace

void ButtonsScript::Buttonwhiteclicked() {
    flip(*ButtonOneOn, *ButtonOneOff, *WhiteLight);
    hand->set_active(false);
    SoundofButton->play();
}

void ButtonsScript::buttonblack() {
    flip(*ButtonTwoOn, *ButtonTwoOff, *AnimatedLight);
    SoundofButton->play();
}

void ButtonTouchScript::on_frame() {
    for (const Touch& touch : input().touches()) {
        log_phase(touch);
        if (touch.phase == TouchPhase::Moved) pop_at(touch.position);
        if (touch.phase != TouchPhase::Began) continue;
        if (pick_tagged(touch.position, "whitebutton")) ButtonsScript::instance->Buttonwhiteclicked();
        if (pick_tagged(touch.position, "blackbutton")) ButtonsScript::instance->buttonblack();
    }
}

}  // namespace games::lightswitches
