/*
 * Synthesises the three cookie sounds from layers of noise, struck tones and grains, each in
 * several takes so that repeats need not sound alike.
 */
#include "games/cuttoys/cookieneedle/sounds.hpp"

namespace games::cookieneedle {

// The grains start 0.01 seconds in, just after the hiss, so the crumbs follow the snap.
Sound snap_sound() {
    return synthesise({.seconds = 0.2f, .takes = 5, .level = 0.7f}, [](Wave& wave) {
        wave.hiss({.hz = wave.vary(5200, 0.15f), .resonance = 1.6f, .gain = 0.8f, .decay = 0.012f});
        wave.strike({.hz = wave.vary(1900, 0.12f), .modes = modes::glass, .gain = 0.35f, .decay = 0.06f});
        wave.grains({.at = 0.01f,
                     .seconds = 0.06f,
                     .count = 8,
                     .low_hz = 3000,
                     .high_hz = 8000,
                     .decay = 0.004f,
                     .gain = 0.5f});
    });
}

// The tone falls an octave, from 220 to 110 Hz, beneath the higher grains, which gives the break
// its weight.
Sound crack_sound() {
    return synthesise({.seconds = 0.7f, .takes = 2, .level = 1}, [](Wave& wave) {
        wave.hiss({.hz = 2400, .resonance = 1.2f, .gain = 1, .decay = 0.03f});
        wave.grains(
            {.seconds = 0.35f, .count = 40, .low_hz = 1200, .high_hz = 6500, .decay = 0.01f, .gain = 0.9f});
        wave.tone({.hz = 220, .to_hz = 110, .glide = 0.3f, .gain = 0.35f, .attack = 0.02f, .decay = 0.4f});
        wave.room(0.2f);
    });
}

// The quietest of the three at level 0.25, against 0.7 and 1, and a single layer of noise.
Sound scratch_sound() {
    return synthesise({.seconds = 0.12f, .takes = 4, .level = 0.25f}, [](Wave& wave) {
        wave.hiss(
            {.hz = wave.vary(6500, 0.2f), .resonance = 2, .gain = 0.6f, .attack = 0.01f, .decay = 0.06f});
    });
}

}  // namespace games::cookieneedle
