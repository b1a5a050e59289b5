/*
 * Synthesises two looping rubbing sounds, each a steady hiss with finer detail laid over it and a
 * slow swell shaping the whole. Each swell fits its loop a whole number of times, so the end meets
 * the start.
 */
#include "games/cuttoys/mistywindow/sounds.hpp"

#include <numbers>

namespace games::mistywindow {
namespace {

constexpr float two_pi = 2 * std::numbers::pi_v<float>;

}  // namespace

Sound wipe_sound() {
    return synthesise({.seconds = 1.2f, .loops = true, .level = 0.45f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 1400, .resonance = 0.55f, .gain = 0.5f});
        // The squeak of skin on glass comes and goes with the hand.
        wave.add([](float time) {
            // The negative half is cut to zero, so every 0.6 seconds has 0.3 of squeak and 0.3 of
            // none.
            const float swell = std::max(0.0f, std::sin(time * two_pi / 0.6f));
            return 0.08f * swell * swell *
                   std::sin(time * two_pi * (1150 + 60 * std::sin(time * two_pi * 5)));
        });
        wave.shape([](float time) { return 0.7f + 0.3f * std::sin(time * two_pi / 0.6f); });
    });
}

Sound scratch_sound() {
    return synthesise({.seconds = 0.9f, .loops = true, .level = 0.42f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 4200, .resonance = 0.5f, .gain = 0.3f});
        wave.grains({.seconds = 0.9f,
                     .count = 320,
                     .low_hz = 3000,
                     .high_hz = 9000,
                     .decay = 0.003f,
                     .gain = 0.6f,
                     .thinning = 1});
        // Three swells fit in the 0.9 seconds, each moving between half and full level.
        wave.shape([](float time) { return 0.75f + 0.25f * std::sin(time * two_pi / 0.3f); });
    });
}

}  // namespace games::mistywindow
