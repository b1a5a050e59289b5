#include "device/main_loop.hpp"

#include <chrono>
#include <thread>

#include "device/speaker.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds frame_length{1'000'000'000 / 60};
/// A display slower than this slows the game down, in place of falling ever further behind.
constexpr int max_frames_per_picture = 6;
constexpr int pictures_before_rest = 60;

}  // namespace

void run_main_loop(Window& window, WindowPhone& phone, engine::Runtime& runtime) {
    engine::Renderer renderer;
    int still_pictures = 0;
    const auto paint = [&](bool even_if_unchanged) {
        still_pictures = renderer.draw() ? 0 : std::min(still_pictures + 1, pictures_before_rest);
        if (still_pictures > 0 && !even_if_unchanged) return;
        renderer.present();
        window.swap();
    };
    paint(true);
    const Speaker speaker;
    phone.find_sensors();
    renderer.warm_up();

    for (Clock::time_point due = Clock::now(); !phone.record().quit_requested;) {
        // At rest the frames are run in batches, to spare the battery; any event ends that at once.
        const bool is_resting = still_pictures == pictures_before_rest && engine::input().touches().empty();
        if (is_resting && phone.wait_for_event(frame_length * (max_frames_per_picture - 1)))
            still_pictures = 0;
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
