/*
 * Makes the jigsaw's four sounds by synthesis: each function gives synthesise its settings and a
 * lambda that layers strikes, hisses or grains on one wave. Where a room is added, it comes after
 * the layers.
 */
#include "games/boardpuzzles/jigsaw/sounds.hpp"

namespace games::jigsaw {

Sound snap_sound() {
    return synthesise({.seconds = 0.3f, .takes = 4}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(190, 0.06f),
                     .modes = modes::wood,
                     .gain = 0.9f,
                     .decay = 0.09f,
                     .brightness = 0.4f});
        wave.hiss({.hz = wave.vary(3200, 0.1f), .resonance = 1.1f, .gain = 0.55f, .decay = 0.018f});
        // Enters 4 ms after the wooden strike, at about seven times its pitch: 1350 against 190
        // Hz.
        wave.strike({.at = 0.004f,
                     .hz = wave.vary(1350, 0.08f),
                     .modes = modes::plastic,
                     .gain = 0.4f,
                     .decay = 0.03f});
        wave.room(0.12f, 0.2f);
    });
}

Sound pick_sound() {
    return synthesise({.seconds = 0.16f, .takes = 3, .level = 0.5f}, [](Wave& wave) {
        wave.hiss(
            {.hz = 1800, .to_hz = 4200, .resonance = 0.6f, .gain = 0.6f, .attack = 0.01f, .decay = 0.07f});
        // Enters at 0.01 s, just as the hiss's attack ends.
        wave.strike(
            {.at = 0.01f, .hz = wave.vary(900, 0.1f), .modes = modes::wood, .gain = 0.3f, .decay = 0.03f});
    });
}

Sound scatter_sound() {
    return synthesise({.seconds = 0.6f, .level = 0.7f}, [](Wave& wave) {
        wave.hiss({.hz = 900,
                   .to_hz = 2600,
                   .resonance = 0.5f,
                   .gain = 0.5f,
                   .attack = 0.05f,
                   .hold = 0.1f,
                   .decay = 0.25f});
        // Lasts 0.4 s, as do the hiss's attack, hold and decay together (0.05 + 0.1 + 0.25).
        wave.grains({.seconds = 0.4f,
                     .count = 26,
                     .low_hz = 900,
                     .high_hz = 3500,
                     .decay = 0.02f,
                     .gain = 0.6f,
                     .thinning = 1.4f});
        wave.room(0.12f, 0.25f);
    });
}

Sound picture_done_sound() {
    return synthesise({.seconds = 1.6f, .level = 0.65f}, [](Wave& wave) {
        // The pitch index skips a step after the third note: 5, 6, 7, 9, 10. The last note starts
        // at 0.36 s, so its decay of 1.2 s still fits into the 1.6 s.
        for (int i = 0; i < 5; ++i)
            wave.strike({.at = 0.09f * static_cast<float>(i),
                         .hz = pentatonic(5 + i + (i > 2)),
                         .modes = modes::marimba,
                         .gain = i == 4 ? 1.0f : 0.7f,
                         .decay = i == 4 ? 1.2f : 0.5f,
                         .brightness = 0.3f});
        wave.room(0.25f, 0.7f);
    });
}

}  // namespace games::jigsaw
