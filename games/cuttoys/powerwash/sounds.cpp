/*
 * Makes the two water loops from noise and sine waves, each two seconds long.
 */
#include "games/cuttoys/powerwash/sounds.hpp"

namespace games::powerwash {

Sound jet_sound() {
    // Over the two seconds the pump's 60 Hz and 4 Hz sines complete 120 and 8 whole cycles, so the
    // loop closes without a step.
    return synthesise({.seconds = 2, .loops = true, .level = 0.55f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 5200, .resonance = 0.7f, .gain = 0.6f});
        wave.steady_hiss({.hz = 1500, .resonance = 0.9f, .gain = 0.25f});
        // The pump.
        wave.add(
            [](float t) { return 0.12f * std::sin(tau * 60 * t) * (0.7f + 0.3f * std::sin(tau * 4 * t)); });
    });
}

Sound splatter_sound() {
    return synthesise({.seconds = 2, .loops = true, .level = 0.55f}, [](Wave& wave) {
        // 900 grains over two seconds come to about 450 a second.
        wave.grains({.seconds = 2,
                     .count = 900,
                     .low_hz = 900,
                     .high_hz = 6000,
                     .decay = 0.008f,
                     .gain = 0.7f,
                     .thinning = 1});
        wave.steady_hiss({.hz = 900, .filter = Filter::LowPass, .gain = 0.3f});
    });
}

}  // namespace games::powerwash
