/*
 * Makes the game's four sounds from code, with no recordings. Each one layers strikes, tones, hiss
 * or grains, and has several takes that differ in pitch, so that repeated hits do not sound the
 * same.
 */
#include "games/ballgames/basketball/sounds.hpp"

namespace games::basketball {

// The thump drops an octave, from about 170 to 85, under a short hiss for the slap of contact.
Sound bounce_sound() {
    return synthesise({.seconds = 0.45f, .takes = 4}, [](Wave& wave) {
        wave.tone(
            {.hz = wave.vary(170, 0.06f), .to_hz = 85, .glide = 0.025f, .decay = 0.17f, .overtones = {0.3f}});
        // The air inside the ball rings on.
        wave.strike(
            {.hz = wave.vary(930, 0.03f), .modes = {1, 1.6f, 2.17f, 2.85f}, .gain = 0.13f, .decay = 0.25f});
        wave.hiss({.hz = 1100, .gain = 0.45f, .decay = 0.025f});
        wave.room(0.15f, 0.35f);
    });
}

Sound board_sound() {
    return synthesise({.seconds = 0.4f, .takes = 3}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(150, 0.08f), .modes = modes::wood, .decay = 0.24f, .brightness = 0.75f});
        // These grains start 0.02 seconds after the strike, as a brief rattle behind the knock.
        wave.grains(
            {.at = 0.02f, .seconds = 0.16f, .count = 9, .low_hz = 500, .high_hz = 1400, .gain = 0.2f});
        wave.room(0.15f, 0.35f);
    });
}

Sound rim_sound() {
    return synthesise({.seconds = 0.6f, .takes = 4, .level = 0.85f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(310, 0.05f), .modes = modes::tin, .decay = 0.5f, .brightness = 0.62f});
        // Swings the level between 0.5 and 1, 24 times a second, which makes the ring shudder.
        wave.shape([](float time) { return 0.75f + 0.25f * std::cos(tau * 24 * time); });
        wave.tone({.hz = 160, .to_hz = 90, .glide = 0.02f, .gain = 0.9f, .decay = 0.1f});
    });
}

Sound swish_sound() {
    return synthesise({.seconds = 1.1f, .takes = 3, .level = 0.85f}, [](Wave& wave) {
        wave.hiss(
            {.hz = wave.vary(4200, 0.1f), .to_hz = 1700, .resonance = 1.2f, .attack = 0.03f, .decay = 0.32f});
        wave.grains({.seconds = 0.2f, .count = 26, .low_hz = 1800, .high_hz = 5000, .gain = 0.2f});
        // Three rising notes start at 0.1, 0.18 and 0.26 seconds. Adding the take moves the whole
        // run along the scale.
        for (float at = 0.1f; const int step : {8, 10, 13}) {
            wave.strike({.at = at,
                         .hz = pentatonic(step + wave.take),
                         .modes = modes::marimba,
                         .gain = 0.4f,
                         .decay = 0.6f,
                         .brightness = 0.2f});
            at += 0.08f;
        }
        wave.room(0.25f, 0.6f);
    });
}

}  // namespace games::basketball
