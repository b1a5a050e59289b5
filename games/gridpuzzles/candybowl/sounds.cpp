/*
 * Synthesises the four sounds of the candy bowl in code. Each function hands synthesise a length,
 * a level and a lambda that layers strikes, tones, hiss or grains onto the wave. The functions
 * share no state, so they can be called in any order.
 */
#include "games/gridpuzzles/candybowl/sounds.hpp"

namespace games::candybowl {

Sound clink_sound() {
    return synthesise({.seconds = 0.7f, .takes = 4, .level = 0.6f}, [](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(1900, 0.12f), .modes = modes::glass, .decay = 0.45f, .brightness = 0.45f});
        // The second strike is higher and quieter and comes 0.05 to 0.09 s after the first, like a
        // quick bounce on the glass.
        wave.strike({.at = wave.random.between(0.05f, 0.09f),
                     .hz = wave.vary(2300, 0.1f),
                     .modes = modes::glass,
                     .gain = 0.35f,
                     .decay = 0.25f});
        wave.room(0.2f, 0.4f);
    });
}

Sound win_sound() {
    return synthesise({.seconds = 1.6f, .level = 0.6f}, [](Wave& wave) {
        // The notes start at 0, 0.11, 0.22 and 0.33 s on pentatonic steps 5, 7, 9 and 11, so they
        // climb and ring over one another.
        for (int i = 0; i < 4; ++i) {
            wave.strike({.at = 0.11f * static_cast<float>(i),
                         .hz = pentatonic(5 + 2 * i),
                         .modes = modes::marimba,
                         .decay = 0.8f,
                         .brightness = 0.35f});
        }
        wave.grains({.at = 0.3f,
                     .seconds = 0.6f,
                     .count = 16,
                     .low_hz = 3000,
                     .high_hz = 6500,
                     .decay = 0.05f,
                     .gain = 0.2f});
        wave.room(0.3f, 0.7f);
    });
}

Sound slide_sound() {
    return synthesise({.seconds = 0.5f, .takes = 3, .level = 0.35f}, [](Wave& wave) {
        // Attack, hold and decay add up to 0.47 s, which fits into the 0.5 s of the sound.
        wave.hiss({.hz = wave.vary(700, 0.1f),
                   .to_hz = 1100,
                   .resonance = 0.6f,
                   .attack = 0.05f,
                   .hold = 0.3f,
                   .decay = 0.12f});
        wave.grains({.seconds = 0.45f,
                     .count = 24,
                     .low_hz = 600,
                     .high_hz = 1800,
                     .decay = 0.01f,
                     .gain = 0.3f,
                     .thinning = 1});
    });
}

Sound settle_sound() {
    return synthesise({.seconds = 0.25f, .takes = 3, .level = 0.55f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(320, 0.1f), .modes = modes::wood, .decay = 0.12f, .brightness = 0.45f});
        wave.tone({.hz = 150, .to_hz = 90, .gain = 0.5f, .decay = 0.06f});
    });
}

}  // namespace games::candybowl
