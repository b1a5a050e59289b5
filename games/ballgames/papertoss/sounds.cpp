/*
 * Synthesises the game's four sounds from short layers of noise, tones and struck modes, with no
 * recordings. Three of them are made in several takes, so repeated throws do not sound identical.
 * The whirr is a single take whose moments are timed to the basket's emptying animation.
 */
#include "games/ballgames/papertoss/sounds.hpp"

namespace games::papertoss {

Sound scrunch_sound() {
    return synthesise({.seconds = 0.26f, .takes = 5, .level = 0.5f}, [](Wave& wave) {
        wave.grains({.seconds = 0.22f,
                     .count = 60,
                     .low_hz = 1400,
                     .high_hz = 6500,
                     .decay = 0.009f,
                     .thinning = 1.4f});
        wave.hiss({.hz = 2400, .gain = 0.15f, .attack = 0.02f, .decay = 0.18f});
    });
}

Sound rustle_sound() {
    return synthesise({.seconds = 0.18f, .takes = 6, .level = 0.6f}, [](Wave& wave) {
        // A falling thud under the crackle gives the landing some weight; the varied pitches set
        // the takes apart.
        wave.tone({.hz = wave.vary(300, 0.2f), .to_hz = 170, .glide = 0.02f, .gain = 0.5f, .decay = 0.05f});
        wave.hiss({.hz = wave.vary(1500, 0.2f), .gain = 0.6f, .decay = 0.05f});
        wave.grains(
            {.seconds = 0.13f, .count = 20, .low_hz = 1800, .high_hz = 6000, .decay = 0.008f, .gain = 0.6f});
    });
}

Sound chime_sound() {
    return synthesise({.seconds = 0.9f, .takes = 5, .level = 0.55f}, [](Wave& wave) {
        wave.strike({.hz = 190, .modes = modes::plastic, .gain = 0.8f, .decay = 0.12f});
        // Two notes 0.09 seconds apart, the second two scale steps higher. The take shifts both:
        // take 2 plays steps 9 and 11.
        for (const int second : {0, 1}) {
            wave.strike({.at = 0.04f + 0.09f * static_cast<float>(second),
                         .hz = pentatonic(7 + wave.take + 2 * second),
                         .modes = modes::marimba,
                         .gain = 0.6f,
                         .decay = 0.6f,
                         .brightness = 0.2f});
        }
        wave.room(0.2f, 0.5f);
    });
}

Sound whirr_sound() {
    return synthesise({.seconds = 1.8f, .level = 0.7f}, [](Wave& wave) {
        // The hiss swells while the basket winds up, the rising tone comes with its hop at 1
        // second, and the knock at 1.5 is its landing.
        wave.hiss({.hz = 300, .to_hz = 2600, .resonance = 2, .attack = 0.9f, .decay = 0.4f});
        wave.grains(
            {.seconds = 1, .count = 120, .low_hz = 1400, .high_hz = 6000, .gain = 0.25f, .thinning = 1});
        wave.tone({.at = 1, .hz = 220, .to_hz = 620, .glide = 0.07f, .decay = 0.2f});
        wave.strike({.at = 1.5f, .hz = 160, .modes = modes::plastic, .decay = 0.15f});
    });
}

}  // namespace games::papertoss
