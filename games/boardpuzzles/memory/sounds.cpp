/*
 * Synthesises the two sounds of a turning card, each a rising hiss for the flick followed by a
 * wooden strike for the landing, with some variation in pitch.
 */
#include "games/boardpuzzles/memory/sounds.hpp"

namespace games::memory {

Sound flip_sound() {
    return synthesise({.seconds = 0.45f, .takes = 4, .level = 0.6f}, [](Wave& wave) {
        wave.hiss({.hz = wave.vary(2500, 0.15f),
                   .to_hz = 5500,
                   .resonance = 1.2f,
                   .gain = 0.35f,
                   .attack = 0.05f,
                   .decay = 0.12f});
        // The strike and the short hiss after it both start at 0.2 s, so that they are heard as
        // one landing.
        wave.strike(
            {.at = 0.2f, .hz = wave.vary(1100, 0.1f), .modes = modes::wood, .gain = 0.5f, .decay = 0.03f});
        wave.hiss({.at = 0.2f, .hz = 3200, .gain = 0.25f, .decay = 0.04f});
        wave.room(0.15f, 0.3f);
    });
}

Sound stage_flip_sound() {
    return synthesise({.seconds = 0.5f, .takes = 4, .level = 0.6f}, [](Wave& wave) {
        wave.hiss({.hz = wave.vary(1400, 0.15f),
                   .to_hz = 3000,
                   .resonance = 1.2f,
                   .gain = 0.3f,
                   .attack = 0.06f,
                   .decay = 0.14f});
        // Lower than the strike of flip_sound, 420 against 1100 Hz, and with a longer decay, which
        // gives the card its weight.
        wave.strike(
            {.at = 0.22f, .hz = wave.vary(420, 0.1f), .modes = modes::wood, .gain = 0.7f, .decay = 0.07f});
        wave.room(0.3f, 0.5f);
    });
}

}  // namespace games::memory
