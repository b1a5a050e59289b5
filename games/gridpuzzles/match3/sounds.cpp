/*
 * Builds four sound effects in code: each function gives synthesise a length, a number of takes
 * and a level, with a lambda that layers noise, strikes, tones or grains onto the wave it
 * receives. The lambdas keep no state of their own; variety comes from the wave's vary and random.
 * Layers are placed by their start times in seconds, and room is called last, once they are all
 * in.
 */
#include "games/gridpuzzles/match3/sounds.hpp"

namespace games::match3 {

Sound snack_swap_sound() {
    return synthesise({.seconds = 0.3f, .takes = 4, .level = 0.6f}, [](Wave& wave) {
        wave.hiss(
            {.hz = 900, .to_hz = 2400, .resonance = 0.5f, .gain = 0.35f, .attack = 0.04f, .decay = 0.12f});
        // The knock and the tone below share one start time so that they land as a single contact;
        // move them together.
        wave.strike(
            {.at = 0.07f, .hz = wave.vary(520, 0.1f), .modes = modes::wood, .gain = 0.8f, .decay = 0.08f});
        wave.tone({.at = 0.07f, .hz = wave.vary(300, 0.1f), .to_hz = 160, .gain = 0.4f, .decay = 0.1f});
        wave.room(0.12f, 0.2f);
    });
}

Sound snack_match_sound() {
    return synthesise({.seconds = 0.8f, .takes = 4, .level = 0.8f}, [](Wave& wave) {
        // Bursts of 0.07 s leave short gaps: the first ends at 0.07 before the next at 0.09, which
        // ends at 0.16 before the last at 0.17.
        for (const float at : {0.0f, 0.09f, 0.17f}) {
            wave.grains({.at = at,
                         .seconds = 0.07f,
                         .count = 22,
                         .low_hz = 1200,
                         .high_hz = 5200,
                         .decay = 0.01f,
                         .gain = 0.45f});
        }
        // One pick serves both notes, keeping them two steps apart: 5 gives steps 10 and 12, 7
        // gives 12 and 14.
        const int step = wave.random.pick(std::array{5, 6, 7});
        wave.strike({.at = 0.02f,
                     .hz = pentatonic(step + 5),
                     .modes = modes::marimba,
                     .gain = 0.5f,
                     .decay = 0.6f,
                     .brightness = 0.25f});
        wave.strike({.at = 0.1f,
                     .hz = pentatonic(step + 7),
                     .modes = modes::marimba,
                     .gain = 0.35f,
                     .decay = 0.6f,
                     .brightness = 0.25f});
        wave.room(0.2f, 0.4f);
    });
}

Sound jewel_swap_sound() {
    return synthesise({.seconds = 0.45f, .takes = 4, .level = 0.55f}, [](Wave& wave) {
        wave.hiss(
            {.hz = 3000, .to_hz = 5000, .resonance = 0.4f, .gain = 0.15f, .attack = 0.05f, .decay = 0.1f});
        wave.strike({.at = 0.08f,
                     .hz = wave.vary(2600, 0.08f),
                     .modes = modes::glass,
                     .gain = 0.7f,
                     .decay = 0.25f,
                     .brightness = 0.45f});
        wave.strike({.at = 0.095f,
                     .hz = wave.vary(3400, 0.08f),
                     .modes = modes::glass,
                     .gain = 0.3f,
                     .decay = 0.18f});
        wave.room(0.25f, 0.5f);
    });
}

Sound jewel_match_sound() {
    return synthesise({.seconds = 1.3f, .takes = 4, .level = 0.75f}, [](Wave& wave) {
        const int root = wave.random.pick(std::array{8, 9, 10});
        // With root 8 the bells climb through steps 8, 10, 12 and 14, starting 0.05 s apart.
        for (int i = 0; i < 4; ++i) {
            wave.strike({.at = 0.05f * static_cast<float>(i),
                         .hz = pentatonic(root + i * 2),
                         .modes = modes::bell,
                         .gain = 0.5f,
                         .decay = 0.9f,
                         .brightness = 0.3f});
        }
        wave.grains({.seconds = 0.6f,
                     .count = 18,
                     .low_hz = 5000,
                     .high_hz = 9000,
                     .decay = 0.08f,
                     .gain = 0.12f,
                     .chirp = 1});
        wave.room(0.4f, 1);
    });
}

}  // namespace games::match3
