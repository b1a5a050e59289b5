/*
 * Synthesises the sounds of the two boards from struck, hissing and gliding parts, each function
 * returning a new Sound for scene.cpp to put on a ball, a hole or a goal. Where `takes` is given,
 * the recipe makes several variants, so that repeats do not sound identical.
 */
#include "games/ballgames/labyrinth/sounds.hpp"

namespace games::labyrinth {

Sound rolling_sound() {
    return synthesise({.seconds = 2, .loops = true, .level = 2.6f}, [](Wave& wave) {
        // The board's hollow body hums under the ball, and the grain of the wood ticks.
        wave.steady_hiss({.hz = 180, .resonance = 1.6f, .filter = Filter::BandPass, .gain = 1});
        wave.steady_hiss({.hz = 420, .resonance = 1.1f, .filter = Filter::BandPass, .gain = 0.45f});
        wave.grains({.seconds = 2,
                     .count = 90,
                     .low_hz = 700,
                     .high_hz = 2200,
                     .decay = 0.006f,
                     .gain = 0.18f,
                     .thinning = 1});
        // A slow swell between 0.7 and 1. At three cycles a second it makes six whole cycles in
        // the two-second loop, so the level matches where the end meets the start.
        wave.shape([](float time) { return 0.85f + 0.15f * std::sin(tau * 3 * time); });
    });
}

Sound knock_sound() {
    return synthesise({.seconds = 0.3f, .takes = 5}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(210, 0.1f), .modes = modes::wood, .decay = 0.12f, .brightness = 0.7f});
        wave.strike({.hz = wave.vary(3100, 0.08f),
                     .modes = modes::bell,
                     .gain = 0.22f,
                     .decay = 0.05f,
                     .brightness = 0.5f});
        // A very short burst of noise gives the knock its click, gone well before the wood has
        // rung out.
        wave.hiss({.hz = 2600, .gain = 0.35f, .decay = 0.01f});
        wave.room(0.12f, 0.3f);
    });
}

Sound drop_sound() {
    return synthesise({.seconds = 0.7f, .takes = 2}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(120, 0.05f), .modes = modes::wood, .decay = 0.25f, .brightness = 0.6f});
        // The ball rattles below: two more knocks, closer together, higher and weaker, while the
        // tone underneath slides down.
        wave.strike(
            {.at = 0.16f, .hz = wave.vary(150, 0.05f), .modes = modes::wood, .gain = 0.45f, .decay = 0.15f});
        wave.strike(
            {.at = 0.26f, .hz = wave.vary(170, 0.05f), .modes = modes::wood, .gain = 0.2f, .decay = 0.1f});
        wave.tone({.hz = 300, .to_hz = 140, .glide = 0.25f, .gain = 0.25f, .decay = 0.3f});
        wave.room(0.3f, 0.4f);
    });
}

Sound finish_sound() {
    return synthesise({.seconds = 1.4f, .level = 0.8f}, [](Wave& wave) {
        // Four bells climb 0.09 seconds apart, the last at 0.27, which leaves over a second for it
        // to ring.
        for (float at = 0; const int step : {7, 9, 11, 14}) {
            wave.strike({.at = at,
                         .hz = pentatonic(step),
                         .modes = modes::bell,
                         .gain = 0.6f,
                         .decay = 0.9f,
                         .brightness = 0.25f});
            at += 0.09f;
        }
        wave.room(0.35f, 0.8f);
    });
}

Sound goal_sound() {
    return synthesise({.seconds = 0.6f, .takes = 3, .level = 0.6f}, [](Wave& wave) {
        // Each take sounds one step further up the scale, so the variants differ in pitch but stay
        // in tune.
        wave.strike(
            {.hz = pentatonic(9 + wave.take), .modes = modes::marimba, .decay = 0.4f, .brightness = 0.3f});
        wave.room(0.25f, 0.5f);
    });
}

}  // namespace games::labyrinth
