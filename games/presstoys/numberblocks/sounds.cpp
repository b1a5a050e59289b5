/*
 * Synthesises two short effects in code: a wooden knock from two strikes and a click of noise, and
 * a slide from a soft hiss with fine grains over it. The main pitches are drawn with vary around a
 * centre, so they need not come out the same twice.
 */
#include "games/presstoys/numberblocks/sounds.hpp"

namespace games::numberblocks {

Sound knock_sound() {
    return synthesise({.seconds = 0.26f, .takes = 6, .level = 0.75f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(520, 0.12f), .modes = modes::wood, .decay = 0.11f, .brightness = 0.65f});
        // A second strike near 150 Hz puts body under the one near 520. Its decay is longer, 0.16
        // against 0.11, so the low part is left at the tail.
        wave.strike({.hz = wave.vary(150, 0.1f),
                     .modes = modes::wood,
                     .gain = 0.7f,
                     .decay = 0.16f,
                     .brightness = 0.4f});
        wave.hiss({.hz = 2600, .gain = 0.35f, .decay = 0.01f});
        wave.room(0.2f, 0.25f);
    });
}

Sound slide_sound() {
    return synthesise({.seconds = 0.3f, .takes = 3}, [](Wave& wave) {
        wave.hiss(
            {.hz = wave.vary(750, 0.15f), .resonance = 1.6f, .attack = 0.05f, .hold = 0.1f, .decay = 0.18f});
        wave.grains({.seconds = 0.22f,
                     .count = 40,
                     .low_hz = 900,
                     .high_hz = 2600,
                     .decay = 0.008f,
                     .gain = 0.4f,
                     .thinning = 1});
    });
}

}  // namespace games::numberblocks
