/*
 * Synthesises the game's five sounds from layered tones, noise and struck modes instead of loading
 * recordings. Each function hands synthesise a recipe that fills a Wave, and keeps no state
 * between calls. The scene calls four of them once, at set-up, and the pour again for each pile it
 * creates.
 */
#include "games/boardpuzzles/pairpile/sounds.hpp"

namespace games::pairpile {

Sound match_sound() {
    return synthesise({.seconds = 1.2f, .level = 1}, [](Wave& wave) {
        wave.tone({.hz = 520, .to_hz = 180, .glide = 0.05f, .gain = 0.7f, .decay = 0.12f});
        wave.hiss({.hz = 2500, .to_hz = 800, .gain = 0.3f, .decay = 0.08f});
        // Four glass notes climb 0.06 seconds apart, at 0.05, 0.11, 0.17 and 0.23, on pentatonic
        // steps 10, 12, 14 and 16; the pop before them starts alone.
        for (int step = 0; step < 4; ++step) {
            wave.strike({.at = 0.05f + step * 0.06f,
                         .hz = pentatonic(10 + step * 2),
                         .modes = modes::glass,
                         .gain = 0.45f,
                         .decay = 0.7f,
                         .brightness = 0.35f});
        }
        wave.grains({.at = 0.05f,
                     .seconds = 0.5f,
                     .count = 26,
                     .low_hz = 5000,
                     .high_hz = 9000,
                     .decay = 0.02f,
                     .gain = 0.15f});
        wave.room(0.35f, 0.8f);
    });
}

Sound whoosh_sound() {
    return synthesise({.seconds = 0.45f, .takes = 3, .level = 0.5f}, [](Wave& wave) {
        wave.hiss({.hz = wave.vary(900, 0.15f),
                   .to_hz = 2600,
                   .resonance = 1.4f,
                   .gain = 0.6f,
                   .attack = 0.12f,
                   .decay = 0.25f});
    });
}

Sound boing_sound() {
    return synthesise({.seconds = 0.8f, .takes = 2, .level = 0.65f}, [](Wave& wave) {
        wave.tone({.hz = 180,
                   .to_hz = 420,
                   .glide = 0.15f,
                   .gain = 0.6f,
                   .decay = 0.5f,
                   .overtones = {0.3f},
                   .vibrato = 0.08f,
                   .vibrato_hz = 14});
        wave.room(0.2f, 0.4f);
    });
}

Sound knock_sound() {
    return synthesise({.seconds = 0.2f, .takes = 5, .level = 0.55f}, [](Wave& wave) {
        // The scene sets the volume from the force of each impact, so the recipe only gives the
        // character: a plastic click over a short low thud.
        wave.strike(
            {.hz = wave.vary(620, 0.3f), .modes = modes::plastic, .decay = 0.05f, .brightness = 0.5f});
        wave.tone({.hz = wave.vary(160, 0.2f), .to_hz = 110, .glide = 0.02f, .gain = 0.4f, .decay = 0.05f});
    });
}

Sound pour_sound() {
    return synthesise({.seconds = 1.6f, .level = 0.6f}, [](Wave& wave) {
        for (int knock = 0; knock < 26; ++knock) {
            // The product of two random numbers crowds the knocks towards the start and lets them
            // thin out. They fall between 0.15 and 1.25 seconds, which leaves the last at least
            // 0.35 of the 1.6 seconds to die away.
            const float at = 0.15f + wave.random.between(0, 1.1f) * wave.random.between(0.3f, 1);
            wave.strike({.at = at,
                         .hz = wave.vary(560, 0.35f),
                         .modes = modes::plastic,
                         .gain = wave.vary(0.5f, 0.4f),
                         .decay = 0.05f});
        }
        wave.room(0.25f, 0.5f);
    });
}

}  // namespace games::pairpile
