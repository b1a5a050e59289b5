#pragma once

#include "games/common/game.hpp"

namespace games::keyboard {

/// The typed text, which always ends with the caret.
class Keyboard : public Behaviour {
public:
    static constexpr char caret = '|';

    Ref<Text> textOnScreen;

    /// "return", "delete", or the characters to insert.
    void WriteText(const std::string& alphabet);
    void PressEnter() { insert("\n"); }
    void PressBachSpace();

private:
    void insert(const std::string& characters);
};

/// A key's movement, sound and typing.
class KeyboardButton : public Behaviour {
public:
    /// The cap's local heights.
    static constexpr float pressed_height = -0.0075f, rest_height = 0.03838453f;

    /// What it types; empty for nothing.
    std::string alphabet;
    Ref<Keyboard> key_board;
    /// The cap.
    Ref<Object> buttonToPress;
    float PressTime = 0.1f;
    float ReleaseTime = 0.25f;
    Sound PressSound;
    Ref<AudioSource> pressSoundSource;

    /// A press that counts, as opposed to one that only restarts the movement.
    Event<> struck;

    void Press();
    void Leave();

private:
    void move_cap(float height, TweenDef how);

    bool isPressing = false;
    double bottoms_out_at_ = 0;
};

/// Presses its key while the first finger is on it.
class SimpleTouch : public Behaviour {
public:
    void on_start() override;
    void on_frame() override;

    void OnPress() { kb->Press(); }
    void OnEnter() { kb->Press(); }
    void OnExit() { kb->Leave(); }
    void OnRelease() { kb->Leave(); }

private:
    void touch_own_key(const Touch& touch);

    Ref<Camera> mainCamera;
    bool isPressed = false;
    Ref<KeyboardButton> kb;
};

}  // namespace games::keyboard
