#pragma once

#include <span>

#include "engine/audio/sound.hpp"

namespace engine {

/// Mixes the voices with OpenAL into a buffer, through a limiter. Whoever owns it plays or saves that.
class Mixer {
public:
    static constexpr int channels = 2;

    struct Voice {
        std::uint64_t id;
        Sound sound;
        int take;
        float gain;
        float pitch;
        bool loops;
        bool is_at_start;
        bool is_held = false;
    };

    /// A recording `waits_for_sounds` that are still being made; live play starts them when they are
    /// ready. Throws when OpenAL cannot start.
    explicit Mixer(bool waits_for_sounds);
    ~Mixer();

    /// Everything that should be sounding now, or be held where it is. Main thread.
    void update(const std::vector<Voice>& voices, bool paused);
    /// The next interleaved samples, peaking below -1 dBFS. Any one thread.
    void render(std::span<float> samples);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace engine
