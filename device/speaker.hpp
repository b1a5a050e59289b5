#pragma once

#include <cstdint>

#include "engine/audio/mixer.hpp"

namespace desktop {

/// Plays the running engine's sound. With no sound card it logs a notice and stays silent.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

private:
    engine::Mixer mixer_{false};
    std::uint32_t output_ = 0;
};

}  // namespace desktop
