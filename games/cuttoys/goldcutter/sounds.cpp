/*
 * Builds the machine's sounds from sine waves, filtered noise and struck notes. Every function
 * gives synthesise a length and level, and a callback that layers its parts onto one wave. The
 * looping sounds rely on whole cycles fitting their length, so a change to the seconds or to a
 * frequency must keep that true.
 */
#include "games/cuttoys/goldcutter/sounds.hpp"

namespace games::goldcutter {

Sound motor_sound() {
    return synthesise({.seconds = 2, .loops = true, .level = 0.3f}, [](Wave& wave) {
        wave.add([](float time) {
            // The loop joins without a click because the cycles come out whole: 70 Hz over 2 s is
            // 140 turns and the 3 Hz wobble makes 6. Whole multiples of the phase then close with
            // it.
            const float phase = tau * 70 * time + 0.3f * std::sin(tau * 3 * time);
            return 0.4f * std::sin(phase) + 0.25f * std::sin(2 * phase) + 0.14f * std::sin(3 * phase) +
                   0.06f * std::sin(7 * phase);
        });
        wave.steady_hiss({.hz = 900, .resonance = 2, .gain = 0.2f});
    });
}

Sound grinding_sound() {
    return synthesise({.seconds = 1.5f, .loops = true, .level = 0.45f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 2400, .resonance = 9, .gain = 0.7f});
        wave.steady_hiss({.hz = 4100, .resonance = 2, .gain = 0.3f});
        wave.grains({.seconds = 1.5f,
                     .count = 260,
                     .low_hz = 2500,
                     .high_hz = 8000,
                     .decay = 0.005f,
                     .gain = 0.6f,
                     .thinning = 1});
        // 46 Hz over 1.5 s is 69 whole cycles, so the tremor meets itself at the loop's end.
        wave.shape([](float time) { return 0.8f + 0.2f * std::sin(tau * 46 * time); });
    });
}

Sound landing_sound() {
    return synthesise({.seconds = 0.5f, .takes = 4, .level = 1.4f}, [](Wave& wave) {
        wave.strike(
            {.hz = pentatonic(11 + wave.take), .modes = modes::tin, .decay = 0.4f, .brightness = 0.55f});
        wave.strike({.at = 0.09f, .hz = pentatonic(14), .modes = modes::bell, .gain = 0.35f, .decay = 0.3f});
        wave.tone({.hz = 210, .to_hz = 120, .gain = 0.8f, .decay = 0.09f});
    });
}

Sound coins_sound() {
    return synthesise({.seconds = 0.55f, .takes = 3, .level = 0.55f}, [](Wave& wave) {
        for (int i = 0; i < 9; ++i) {
            // The product of two fractions crowds the coins towards the start. It stays within
            // 0.25 s, so the gain below never falls under 1 - 0.75 = 0.25.
            const float at = 0.25f * wave.random.fraction() * wave.random.fraction();
            wave.strike({.at = at,
                         .hz = wave.vary(3300, 0.3f),
                         .modes = modes::glass,
                         .gain = 1 - 3 * at,
                         .decay = 0.2f,
                         .brightness = 0.4f});
        }
    });
}

Sound feed_sound() {
    return synthesise({.seconds = 0.65f, .level = 0.5f}, [](Wave& wave) {
        wave.hiss({.hz = 700,
                   .to_hz = 1700,
                   .resonance = 2,
                   .gain = 0.5f,
                   .attack = 0.08f,
                   .hold = 0.2f,
                   .decay = 0.2f});
        wave.strike({.at = 0.42f, .hz = 420, .modes = modes::tin, .decay = 0.12f, .brightness = 0.5f});
    });
}

}  // namespace games::goldcutter
