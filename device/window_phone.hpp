#pragma once

#include <chrono>

#include "device/motion.hpp"
#include "device/phone.hpp"

union SDL_Event;

namespace desktop {

/// The phone as a desktop supplies it: mouse, touchscreen, keyboard, sensors, rumble, browser and
/// clipboard. It needs an open `Window`.
class WindowPhone : public Phone {
public:
    WindowPhone();
    ~WindowPhone() override;

    /// Slow on some systems, so it waits until the first picture is up.
    void find_sensors();
    /// False when nothing happened in that time.
    bool wait_for_event(std::chrono::nanoseconds longest);
    /// Passes on all that has happened. True when the window must be painted again.
    bool take_events();

    void play_haptic(engine::Haptic pattern) override;
    void keep_screen_awake(bool awake) override;
    void show_keyboard(bool shown) override;
    void begin_frame() override;

private:
    struct Hardware;

    bool open_in_browser(const std::string& url) override;
    bool put_on_clipboard(const std::string& text) override;
    void take_mouse(const SDL_Event& event);
    void take_key(const SDL_Event& event);
    void lose_focus();

    std::unique_ptr<Hardware> hardware_;
    Motion motion_;
    engine::Vec2 dragged_tilt_{};
    bool is_typing_ = false;
};

}  // namespace desktop
