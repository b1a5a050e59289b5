#include "device/main_loop.hpp"

#include <chrono>
#include <thread>

#include "device/speaker.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds frame_length{1'000'000'000 / 60};
/// A display slower than this slows the game down, in place of falling ever further behind.
constexpr int max_frames_per_picture = 5;

}  // namespace

void run_main_loop(Window& window, WindowPhone& phone, engine::Runtime& runtime) {
    engine::Renderer renderer;
    const auto paint = [&](bool even_if_unchanged) {
        if (!renderer.draw() && !even_if_unchanged) return;
        renderer.present();
        window.swap();
    };
    paint(true);
    const Speaker speaker;
    phone.find_sensors();
    renderer.warm_up();

    for (Clock::time_point due = Clock::now(); !phone.record().quit_requested;) {
        std::this_thread::sleep_until(due);
        const bool needs_painting = phone.take_events();
        if (needs_painting) engine::screen().resize(window.pixels());

        const Clock::time_point now = Clock::now();
        due = std::max(due, now - frame_length * (max_frames_per_picture - 1));
        for (; due <= now; due += frame_length) runtime.run_frame();
        paint(needs_painting);
    }
}

}  // namespace desktop
