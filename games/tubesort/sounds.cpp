/*
 * Synthesises the game's sound effects from layered strikes, hisses, tones and grains, each
 * finished with some room. Every function hands synthesise() a length and a recipe that draws on
 * the wave; where several takes are asked for, wave.take and wave.vary() set them apart.
 */
#include "games/tubesort/sounds.hpp"

namespace games::tubesort {

Sound pour_sound() {
    return synthesise({.seconds = 1.8f, .takes = 3, .level = 0.8f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(1900, 0.06f), .modes = modes::glass, .gain = 0.2f, .decay = 0.12f});
        wave.hiss({.at = 0.1f,
                   .hz = 700,
                   .to_hz = 1900,
                   .resonance = 4,
                   .gain = 0.2f,
                   .attack = 0.08f,
                   .hold = 1.4f});
        // Short tones start about 0.085 s apart, and their pitch climbs with time: the base is 346
        // Hz at 0.12 s and nears 790 Hz at the end. The varied step must stay above zero, or the
        // loop would not finish.
        for (float at = 0.12f; at < 1.6f; at += wave.vary(0.085f, 0.35f)) {
            const float hz = wave.vary(310 + at * 300, 0.16f);
            wave.tone({.at = at,
                       .hz = hz,
                       .to_hz = hz * 1.7f,
                       .glide = 0.06f,
                       .gain = wave.vary(0.7f, 0.4f),
                       .attack = 0.006f,
                       .decay = 0.13f});
        }
        wave.grains({.at = 0.14f,
                     .seconds = 1.5f,
                     .count = 130,
                     .low_hz = 900,
                     .high_hz = 3200,
                     .decay = 0.035f,
                     .gain = 0.2f,
                     .thinning = 1,
                     .chirp = 1.5f});
        wave.room(0.15f, 0.25f);
    });
}

Sound clink_sound() {
    return synthesise({.seconds = 0.45f, .takes = 5, .level = 0.6f}, [](Wave& wave) {
        // The remainder spreads five takes over three pitches, steps 11 to 13; the varied tone
        // below still tells the repeats apart.
        wave.strike(
            {.hz = pentatonic(11 + wave.take % 3), .modes = modes::glass, .decay = 0.3f, .brightness = 0.4f});
        wave.tone({.at = 0.03f,
                   .hz = wave.vary(420, 0.15f),
                   .to_hz = 760,
                   .gain = 0.35f,
                   .attack = 0.008f,
                   .decay = 0.1f});
        wave.room(0.15f, 0.3f);
    });
}

// The hiss and the tone both start at 0.1 s, so they blend into one pop, whose tone falls from
// about 640 to 240 Hz.
Sound cork_sound() {
    return synthesise({.seconds = 0.4f, .takes = 3}, [](Wave& wave) {
        wave.hiss({.at = 0.1f, .hz = 1400, .gain = 0.4f, .decay = 0.02f});
        wave.tone({.at = 0.1f,
                   .hz = wave.vary(640, 0.1f),
                   .to_hz = 240,
                   .glide = 0.03f,
                   .decay = 0.13f,
                   .overtones = {0.2f}});
        wave.room(0.2f, 0.2f);
    });
}

Sound chime_sound() {
    return synthesise({.seconds = 1.1f, .takes = 3, .level = 0.45f}, [](Wave& wave) {
        // Each take rings one pentatonic step above the one before.
        wave.strike({.at = 0.14f,
                     .hz = pentatonic(10 + wave.take),
                     .modes = modes::bell,
                     .decay = 0.9f,
                     .brightness = 0.3f});
        wave.room(0.25f);
    });
}

Sound fizz_sound() {
    return synthesise({.seconds = 0.9f, .takes = 2, .level = 0.55f}, [](Wave& wave) {
        // Four notes climb a step at a time, 0.055 s apart, and overlap because each decays over
        // 0.4 s. The next take starts its run one step higher.
        for (int step = 0; step < 4; ++step) {
            wave.strike({.at = 0.055f * static_cast<float>(step),
                         .hz = pentatonic(7 + wave.take + step),
                         .modes = modes::marimba,
                         .decay = 0.4f,
                         .brightness = 0.3f});
        }
        wave.grains(
            {.seconds = 0.6f, .count = 60, .low_hz = 2500, .high_hz = 7000, .gain = 0.25f, .chirp = 1.4f});
        wave.room(0.2f);
    });
}

Sound stars_sound() {
    return synthesise({.seconds = 1.2f, .level = 0.7f}, [](Wave& wave) {
        // The seven notes start between 0 and 0.36 s, which leaves the last one 0.84 s of the
        // sound to ring out.
        for (int step = 0; step < 7; ++step) {
            wave.strike({.at = 0.06f * static_cast<float>(step),
                         .hz = pentatonic(9 + step),
                         .modes = modes::bell,
                         .decay = 0.6f,
                         .brightness = 0.25f});
        }
        wave.room(0.3f);
    });
}

}  // namespace games::tubesort
