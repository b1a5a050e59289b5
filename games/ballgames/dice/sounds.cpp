/*
 * Builds the dice game's sounds by layering struck, tonal and hissing parts into a short wave. The
 * two impact sounds ask for eight takes and vary their pitches, so repeated throws do not sound
 * identical, while the hold sound is one fixed pair of notes.
 */
#include "games/ballgames/dice/sounds.hpp"

namespace games::dice {

Sound clack_sound() {
    return synthesise({.seconds = 0.07f, .takes = 8, .level = 1.2f}, [](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(1750, 0.2f), .modes = modes::plastic, .decay = 0.035f, .brightness = 0.7f});
        wave.strike({.hz = wave.vary(260, 0.15f), .modes = modes::wood, .gain = 0.9f, .decay = 0.07f});
        // A second, fainter knock about 26 ms in, early enough to die away within the 70 ms of the
        // whole sound.
        wave.strike({.at = wave.vary(0.026f, 0.4f),
                     .hz = wave.vary(2300, 0.2f),
                     .modes = modes::plastic,
                     .gain = 0.4f,
                     .decay = 0.025f});
        wave.hiss({.hz = 4200, .gain = 0.4f, .decay = 0.006f});
    });
}

Sound chink_sound() {
    return synthesise({.seconds = 0.11f, .takes = 8}, [](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(2500, 0.22f), .modes = modes::glass, .decay = 0.13f, .brightness = 0.5f});
        wave.tone({.hz = 240, .to_hz = 130, .glide = 0.02f, .gain = 0.7f, .decay = 0.06f});
        wave.hiss({.hz = 6500, .gain = 0.25f, .decay = 0.005f});
    });
}

Sound hold_sound() {
    // Nothing here is varied, so no number of takes is given.
    return synthesise({.seconds = 0.4f, .level = 0.6f}, [](Wave& wave) {
        wave.strike({.hz = pentatonic(8), .modes = modes::marimba, .decay = 0.2f, .brightness = 0.3f});
        wave.strike({.at = 0.05f,
                     .hz = pentatonic(12),
                     .modes = modes::bell,
                     .gain = 0.5f,
                     .decay = 0.3f,
                     .brightness = 0.2f});
    });
}

}  // namespace games::dice
