/*
 * Wraps each frame of the app to measure it, save pictures of it and collect its sound, as the
 * DriverDef asks. Driver passes the frame in as an action; record times it first, then draws,
 * mixes and films, so none of that counts as logic time. The window and renderer are made on first
 * use, so a run without pictures or timing needs neither. Sound and timings pile up in memory
 * until save_wav and timing_json are called.
 */
#include "tools/playtest/recorder.hpp"

#include "engine/platform/memory.hpp"

namespace playtest {
namespace {

constexpr int frames_per_film_picture = 30;

double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, as sorting would disturb the caller's order. The index rounds down: of 100 values,
// the 99th percentile is at 99 * 99 / 100 = 98. With no values the result is 0.
double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

void save(const Path& file, std::string_view bytes) {
    if (!write_file(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

// Each number takes as many bytes as its type, so callers must pass exactly the width that the
// format wants.
template <class... Numbers>
std::string little_endian(Numbers... numbers) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    return bytes;
}

}  // namespace

Recorder::Recorder(const DriverDef& def) : def_(def) {
    if (!def.film.empty()) std::filesystem::create_directories(def.film);
    // Timing needs the mixer too, so that the sound is rendered even when no file is kept.
    if (!def.wav.empty() || def.is_timed) audio().connect(&mixer_.emplace(!def.wav.empty()));
    if (!def.is_timed) return;
    // As in the window: the start panel warms the renderer up, and the menu is seen before any game.
    renderer().warm_up();
    renderer().screenshot();
}

Recorder::~Recorder() {
    // The mixer is a member and is destroyed after this body, so the audio must let go of it
    // first.
    audio().connect(nullptr);
}

Renderer& Recorder::renderer() {
    // The window has to exist before the renderer is made.
    if (!window_) window_.emplace(desktop::Window::Kind::Offscreen, IVec2{16});
    return renderer_ ? *renderer_ : renderer_.emplace();
}

void Recorder::record(const Action& run_frame) {
    const Clock::time_point start = Clock::now();
    run_frame();
    if (def_.is_timed) {
        logic_ms_.push_back(milliseconds_since(start));
        time_drawing();
    }
    if (mixer_) listen();
    // Frames are counted only when filming: frame 30 saves 0001.png and frame 60 saves 0002.png.
    if (!def_.film.empty() && ++frames_ % frames_per_film_picture == 0) {
        save_png(renderer().screenshot(),
                 def_.film / fmt::format("{:04}.png", frames_ / frames_per_film_picture));
    }
}

void Recorder::time_drawing() {
    const Clock::time_point start = Clock::now();
    renderer().draw(true);
    renderer().finish();
    draw_ms_.push_back(milliseconds_since(start));
    most_draw_calls_ = std::max(most_draw_calls_, renderer().draw_calls());
    // The exchange clears the mark, so only the first frame drawn after an opening sets the time.
    // A later opening replaces it.
    if (opened_at_) open_ms_ = milliseconds_since(*std::exchange(opened_at_, std::nullopt));
}

void Recorder::listen() {
    // One frame's worth of sound at 60 frames a second, with the channels interleaved.
    std::array<float, sample_rate / 60 * Mixer::channels> samples{};
    mixer_->render(samples);
    if (def_.wav.empty()) return;
    for (const float sample : samples)
        heard_.push_back(static_cast<std::int16_t>(round_to_int(sample * 32767)));
}

void Recorder::save_wav() const {
    using std::uint16_t, std::uint32_t;
    constexpr uint16_t pcm = 1, channels = Mixer::channels, bits = 16, frame_bytes = channels * bits / 8;
    const std::string data(reinterpret_cast<const char*>(heard_.data()),
                           heard_.size() * sizeof(std::int16_t));
    // A chunk is its id, the length of its body and the body. The format body is 16 bytes, so the
    // outer length comes to 4 + 24 + 8 = 36 plus the sound data.
    const auto chunk = [](const char* id, const std::string& body) {
        return id + little_endian(static_cast<uint32_t>(body.size())) + body;
    };
    const std::string format = little_endian(pcm, channels, uint32_t{sample_rate},
                                             uint32_t{sample_rate * frame_bytes}, frame_bytes, bits);
    save(def_.wav, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data)));
}

std::string Recorder::timing_json() const {
    // Doubled braces print as single ones. The shift by 20 turns bytes into whole mebibytes.
    return fmt::format(
        R"({{"open_ms":{:.1f},"logic_ms_p99":{:.2f},"draw_ms_p50":{:.2f},"draw_calls_max":{},"rss_mb":{}}})",
        open_ms_, percentile(logic_ms_, 99), percentile(draw_ms_, 50), most_draw_calls_,
        memory_use().peak_resident >> 20);
}

void save_png(const Bitmap& picture, const Path& file) {
    save(file, picture.to_png());
}

}  // namespace playtest
