/*
 * Synthesises the game's sounds from a few layers such as ringing strikes, falling tones and
 * noise, so no recordings are needed. Pitches are varied within the generators so that repeated
 * hits do not sound alike.
 */
#include "games/ballgames/cans/sounds.hpp"

namespace games::cans {

Sound hit_sound() {
    return synthesise({.seconds = 0.4f, .takes = 6, .level = 0.7f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(520, 0.18f), .modes = modes::tin, .decay = 0.3f, .brightness = 0.8f});
        // The low tone gives the hit its weight, and the very short hiss below marks the moment of
        // impact.
        wave.tone({.hz = 220, .to_hz = 110, .glide = 0.02f, .gain = 1.2f, .decay = 0.09f});
        wave.hiss({.hz = 3200, .gain = 0.6f, .decay = 0.015f});
    });
}

Sound clatter_sound() {
    return synthesise({.seconds = 0.25f, .takes = 8, .level = 0.5f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(880, 0.3f), .modes = modes::tin, .decay = 0.18f, .brightness = 0.75f});
        wave.hiss({.hz = 4500, .gain = 0.4f, .decay = 0.008f});
    });
}

Sound drop_sound() {
    return synthesise({.seconds = 0.7f, .takes = 6, .level = 0.6f}, [](Wave& wave) {
        // Picked once, so that the five strikes sound like the same can.
        const float hz = wave.vary(430, 0.25f);
        // The gaps shrink like those of a can bouncing to rest: with a first gap of 0.15 s the
        // strikes fall at 0, 0.15, 0.252, 0.321 and 0.368 s, well inside the 0.7 s.
        float at = 0, gap = wave.vary(0.15f, 0.25f);
        for (const float gain : {1.0f, 0.55f, 0.35f, 0.2f, 0.1f}) {
            wave.strike({.at = at,
                         .hz = wave.vary(hz, 0.06f),
                         .modes = modes::tin,
                         .gain = gain,
                         .decay = 0.16f,
                         .brightness = 0.7f});
            at += gap;
            gap *= 0.68f;
        }
        wave.room(0.2f, 0.35f);
    });
}

Sound thud_sound() {
    return synthesise({.seconds = 0.25f, .takes = 3, .level = 0.7f}, [](Wave& wave) {
        wave.tone(
            {.hz = wave.vary(140, 0.1f), .to_hz = 70, .glide = 0.04f, .attack = 0.006f, .decay = 0.16f});
        wave.hiss({.hz = 600, .filter = Filter::LowPass, .gain = 0.7f, .attack = 0.008f, .decay = 0.15f});
    });
}

Sound blast_sound() {
    return synthesise({.seconds = 1.2f, .takes = 2, .level = 0.8f}, [](Wave& wave) {
        wave.tone({.hz = 170, .to_hz = 45, .glide = 0.08f, .decay = 0.55f, .overtones = {0.35f}});
        wave.hiss({.hz = 2400, .to_hz = 200, .filter = Filter::LowPass, .gain = 0.9f, .decay = 0.6f});
        // The crackle starts just after the boom and is over by 0.8 s, which leaves the rest of
        // the 1.2 s to die away.
        wave.grains(
            {.at = 0.1f, .seconds = 0.7f, .count = 40, .low_hz = 2000, .high_hz = 7000, .gain = 0.15f});
        wave.room(0.25f, 0.7f);
    });
}

}  // namespace games::cans
