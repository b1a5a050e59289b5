/*
 * Turns SDL events and devices into the engine's input, and carries the engine's requests out as
 * rumble, text input, browser and clipboard calls. take_events drains the queue: the mouse and
 * direct touches become contacts in the engine's display space, keys and text are fed on, and a
 * right-button drag is summed up. begin_frame then makes a tilt from the accelerometer, or from
 * that drag and the arrow keys, before the base class begins its frame. Until find_sensors has
 * run, tilt comes from keys and mouse and rumble stays silent.
 */
#include "device/window_phone.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/settings.hpp"

namespace desktop {
namespace {

using namespace engine;

constexpr Input::ContactId mouse_contact = -1;
// Limits each axis on its own. Both at 0.55 leave 1 - 0.605 = 0.395 under the square root in
// begin_frame; a limit above about 0.707 could make that negative.
constexpr float strongest_tilt = 0.55f;  // in g
// A drag of about 138 pixels reaches the limit: 0.55 / 0.004 = 137.5.
constexpr float tilt_per_pixel = 0.004f;
constexpr float tilt_easing = 0.15f;  // a frame

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse pulse_of(Haptic pattern) {
    switch (pattern) {
        case Haptic::Selection: return {0.3f, 15};
        case Haptic::Light: return {0.4f, 25};
        case Haptic::Medium: return {0.6f, 40};
        case Haptic::Heavy: return {1, 60};
        case Haptic::Success: return {0.6f, 50};
        case Haptic::Failure: return {1, 160};
        default: return {0.8f, 300};
    }
}

Vec2 from_window(Uint32 window_id, int x, int y) {
    // Starts at 1 by 1 so that the division stays defined when the window is gone and SDL writes
    // no size.
    IVec2 size{1, 1};
    SDL_GetWindowSize(SDL_GetWindowFromID(window_id), &size.x, &size.y);
    return screen().from_display_fraction(glm::dvec2{x, y} / glm::dvec2(size));
}

void take_finger(const SDL_TouchFingerEvent& finger) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
    const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                           : TouchPhase::Moved;
    input().feed_touch(finger.fingerId, phase, screen().from_display_fraction({finger.x, finger.y}));
}

Vec2 arrow_keys() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Keys read 0 or 1, so opposite arrows cancel out and each axis is -1, 0 or 1.
    return {keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT],
            keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]};
}

}  // namespace

struct WindowPhone::Hardware {
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer{nullptr, &SDL_SensorClose};
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> rumble{nullptr, &SDL_HapticClose};
};

WindowPhone::WindowPhone() : hardware_(std::make_unique<Hardware>()) {
    // SDL can start with text input on; stopping it matches `is_typing_`, which starts false.
    SDL_StopTextInput();
}

WindowPhone::~WindowPhone() = default;

void WindowPhone::find_sensors() {
    // A sensor subsystem that fails to start counts as zero sensors. With several accelerometers,
    // each reset closes the one before and the last is kept.
    for (int i = 0, count = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0 ? SDL_NumSensors() : 0; i < count; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) hardware_->accelerometer.reset(SDL_SensorOpen(i));
    }
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
        hardware_->rumble.reset(SDL_HapticOpen(0));
    // A device without simple rumble is dropped here, so play_haptic need only test the pointer.
    if (hardware_->rumble && SDL_HapticRumbleInit(hardware_->rumble.get()) != 0) hardware_->rumble.reset();
}

bool WindowPhone::wait_for_event(std::chrono::nanoseconds longest) {
    // The null pointer leaves the event in the queue for take_events. Less than a millisecond
    // rounds down to 0, which checks without waiting.
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(longest / std::chrono::milliseconds(1))) != 0;
}

bool WindowPhone::take_events() {
    bool needs_painting = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: quit(); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: take_mouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: take_finger(event.tfinger); break;
            case SDL_KEYDOWN: take_key(event); break;
            case SDL_TEXTINPUT: input().feed_text(event.text.text); break;
            case SDL_APP_WILLENTERBACKGROUND: lose_focus(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lose_focus();
                needs_painting = true;
                break;
        }
    }
    return needs_painting;
}

void WindowPhone::take_mouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& move = event.motion;
        if (move.state & SDL_BUTTON_LMASK)
            input().feed_touch(mouse_contact, TouchPhase::Moved, from_window(move.windowID, move.x, move.y));
        if (move.state & SDL_BUTTON_RMASK) dragged_tilt_ += Vec2{move.xrel, -move.yrel} * tilt_per_pixel;
    } else if (const SDL_MouseButtonEvent& click = event.button; click.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = click.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
        input().feed_touch(mouse_contact, phase, from_window(click.windowID, click.x, click.y));
    } else if (click.button == SDL_BUTTON_RIGHT) {
        // Press and release both come here, so each drag starts from nothing and letting go lets
        // the tilt ease back.
        dragged_tilt_ = {};
    }
}

void WindowPhone::take_key(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Stands before the repeat test so that holding Backspace goes on deleting.
    if (key == SDLK_BACKSPACE) input().feed_key(Key::Backspace);
    if (event.key.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input().feed_key(Key::Back);
    if (key == SDLK_RETURN) input().feed_key(Key::Enter);
    // While typing, a space arrives through SDL_TEXTINPUT as text, so it must not jump as well.
    // The same holds for the S key below.
    if (key == SDLK_SPACE && !is_typing_) input().feed_key(Key::Jump);
    if (key == SDLK_s && !is_typing_) motion_.shake();
}

void WindowPhone::lose_focus() {
    // The release of a held contact may never arrive once focus is gone, so open contacts are
    // cancelled here.
    input().feed_cancel_all();
    dragged_tilt_ = {};
    settings().save();
}

void WindowPhone::begin_frame() {
    Vec3 reading{};
    if (hardware_->accelerometer && SDL_SensorGetData(hardware_->accelerometer.get(), &reading.x, 3) == 0) {
        // A device at rest reports 1 g away from the ground; the minus turns that into the pull of
        // gravity.
        motion_.tilt = -reading / SDL_STANDARD_GRAVITY;
    } else {
        constexpr float level_enough = 1e-3f;
        const Vec2 wanted =
            glm::clamp(arrow_keys() * strongest_tilt + dragged_tilt_, -strongest_tilt, strongest_tilt);
        const Vec2 present(motion_.tilt);
        const Vec2 tilt =
            glm::distance(present, wanted) < level_enough ? wanted : blend(present, wanted, tilt_easing);
        // Fills in z so that the vector has length 1, like gravity at rest. A level phone gives
        // {0, 0, -1}.
        motion_.tilt = {tilt, -std::sqrt(1 - glm::dot(tilt, tilt))};
    }
    motion_.feed_input();
    Phone::begin_frame();
}

void WindowPhone::play_haptic(Haptic pattern) {
    const Pulse pulse = pulse_of(pattern);
    if (hardware_->rumble) SDL_HapticRumblePlay(hardware_->rumble.get(), pulse.strength, pulse.milliseconds);
}

void WindowPhone::keep_screen_awake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void WindowPhone::show_keyboard(bool shown) {
    is_typing_ = shown;
    shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool WindowPhone::open_in_browser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool WindowPhone::put_on_clipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace desktop
