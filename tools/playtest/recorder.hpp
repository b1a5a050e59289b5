#pragma once

#include <chrono>

#include "device/window.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/render/renderer.hpp"
#include "tools/playtest/driver.hpp"

namespace playtest {

/// Films, records and times the frames, as far as that was asked for.
class Recorder {
public:
    explicit Recorder(const DriverDef& def);
    ~Recorder();

    void record(const Action& run_frame);
    void note_opening() { opened_at_ = Clock::now(); }
    /// Starts OpenGL when first asked.
    Renderer& renderer();

    void save_wav() const;
    std::string timing_json() const;

private:
    using Clock = std::chrono::steady_clock;

    void time_drawing();
    void listen();

    DriverDef def_;
    std::optional<desktop::Window> window_;
    std::optional<Renderer> renderer_;
    std::optional<Mixer> mixer_;
    std::vector<std::int16_t> heard_;
    int frames_ = 0;

    std::optional<Clock::time_point> opened_at_;
    double open_ms_ = 0;
    std::vector<double> logic_ms_, draw_ms_;
    int most_draw_calls_ = 0;
};

/// Throws when the file cannot be written.
void save_png(const Bitmap& picture, const Path& file);

}  // namespace playtest
