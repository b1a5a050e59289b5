/*
 * Turns the first finger's touch into cap strokes and edits of a text whose last character is the
 * caret. SimpleTouch casts a ray from that finger and calls Press or Leave on its own key; Press
 * moves the cap, plays the sound and passes the key's string to Keyboard. The text must not be
 * empty, since characters go in at its size minus one.
 */
#include "games/presstoys/keyboard/keyboard.hpp"

namespace games::keyboard {

void Keyboard::WriteText(const std::string& alphabet) {
    if (alphabet == "return") {
        PressEnter();
    } else if (alphabet != "delete") {
        insert(alphabet);
    } else if (input().touches().size() == 1) {
        PressBachSpace();
    }
}

void Keyboard::insert(const std::string& characters) {
    std::string& text = textOnScreen->text;
    text.insert(text.size() - 1, characters);
}

void Keyboard::PressBachSpace() {
    std::string& text = textOnScreen->text;
    // The caret alone has size 1 and stays; "AA|" has size 3, loses index 1 and becomes "A|".
    if (text.size() > 1) text.erase(text.size() - 2, 1);
}

void KeyboardButton::Press() {
    cancel_tweens(*buttonToPress);
    move_cap(pressed_height, {.seconds = PressTime, .ease = Ease::InBack});
    bottoms_out_at_ = game_time().precise_now() + PressTime;
    call_after(PressTime, [this] { isPressing = false; });
    pressSoundSource->play_once(PressSound);
    // A tap calls Press twice in one frame: both calls restart the stroke and the sound, but only
    // the first types and raises struck.
    if (std::exchange(isPressing, true)) return;
    if (!alphabet.empty()) key_board->WriteText(alphabet);
    struck.raise();
}

void KeyboardButton::Leave() {
    // The cap sinks late in its stroke, so a quick tap would not move it unless the stroke is let finish.
    const auto stroke_left = static_cast<float>(std::max(bottoms_out_at_ - game_time().precise_now(), 0.0));
    // Pressed at 2.00 and left at 2.03, the cap waits 0.07 s before it rises.
    move_cap(rest_height, {.seconds = ReleaseTime, .ease = Ease::OutBack, .delay = stroke_left});
}

void KeyboardButton::move_cap(float height, TweenDef how) {
    const Vec3 place = buttonToPress->local_position();
    move_local_to(*buttonToPress, {place.x, height, place.z}, std::move(how));
}

void SimpleTouch::on_start() {
    mainCamera = main_camera();
    kb = object().get<KeyboardButton>();
}

void SimpleTouch::on_frame() {
    if (input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    const auto hit = physics().raycast(mainCamera->ray_through(touch.position));
    // A miss leaves the key as it was, so sliding off it relies on another collider under the
    // finger.
    if (!hit) return;
    if (hit->object == &object()) {
        touch_own_key(touch);
    } else if (std::exchange(isPressed, false)) {
        kb->Leave();
    }
}

void SimpleTouch::touch_own_key(const Touch& touch) {
    if (touch.is_over()) {
        OnRelease();
        OnExit();
    } else if (touch.phase == TouchPhase::Began) {
        OnEnter();
        OnPress();
    } else if (!isPressed) {
        OnEnter();
    }
    isPressed = !touch.is_over();
}

}  // namespace games::keyboard
