/*
 * Builds the game's effects in code: each function gives synthesise a length and settings, and a
 * lambda that layers struck, hissed or gliding sounds onto the wave. Times inside a lambda are
 * seconds from the start of the sound, so late layers must still fit within its length. The climb
 * and the loss draw their notes from the same pentatonic scale, one rising and the other falling.
 * Where room is called, it comes after the layers.
 */
#include "games/boardpuzzles/snakesladders/sounds.hpp"

namespace games::snakesladders {

Sound rattle_sound() {
    return synthesise({.seconds = 0.6f, .takes = 3, .level = 0.7f}, [](Wave& wave) {
        for (int knock = 0; knock < 9; ++knock) {
            // Knocks are spaced 32 ms apart and delayed by at most 12 ms, so they never change
            // places. The ninth starts by 8 * 0.032 + 0.012 = 0.268 s, before the closing knocks
            // at 0.36.
            const float at = knock * 0.032f + wave.random.between(0, 0.012f);
            wave.strike({.at = at,
                         .hz = wave.vary(1900, 0.25f),
                         .modes = modes::plastic,
                         .gain = wave.vary(0.45f, 0.3f),
                         .decay = 0.03f});
        }
        // Lower, longer knocks whose gaps shrink from 80 to 60 ms, like something coming to rest.
        for (const float at : {0.36f, 0.44f, 0.5f})
            wave.strike({.at = at,
                         .hz = wave.vary(1100, 0.1f),
                         .modes = modes::plastic,
                         .gain = 0.6f,
                         .decay = 0.05f});
        wave.room(0.15f, 0.3f);
    });
}

Sound step_sound() {
    return synthesise({.seconds = 0.25f, .takes = 4, .level = 0.5f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(700, 0.08f), .modes = modes::wood, .decay = 0.05f});
        wave.hiss({.hz = 3000, .gain = 0.1f, .decay = 0.02f});
    });
}

Sound climb_sound() {
    return synthesise({.seconds = 1.1f, .level = 0.8f}, [](Wave& wave) {
        for (int rung = 0; rung < 7; ++rung) {
            // The notes start from 0 to 0.42 s on steps 4 to 10. Each decays over 0.35 s, far
            // longer than the 0.07 between them, so they overlap into one run.
            wave.strike({.at = rung * 0.07f,
                         .hz = pentatonic(4 + rung),
                         .modes = modes::marimba,
                         .gain = 0.6f,
                         .decay = 0.35f,
                         .brightness = 0.3f});
        }
        wave.room(0.3f, 0.7f);
    });
}

Sound slide_sound() {
    return synthesise({.seconds = 1.1f, .level = 0.7f}, [](Wave& wave) {
        // The glide of 0.55 s outlasts attack and hold, 0.47 s together, so the pitch is still
        // falling as the tone begins to fade.
        wave.tone({.hz = 1300,
                   .to_hz = 260,
                   .glide = 0.55f,
                   .gain = 0.5f,
                   .attack = 0.02f,
                   .hold = 0.45f,
                   .decay = 0.2f,
                   .overtones = {0.1f},
                   .vibrato = 0.03f,
                   .vibrato_hz = 7});
        wave.hiss({.hz = 6500,
                   .resonance = 1.5f,
                   .filter = Filter::HighPass,
                   .gain = 0.12f,
                   .attack = 0.1f,
                   .hold = 0.3f,
                   .decay = 0.3f});
        wave.room(0.25f, 0.6f);
    });
}

Sound lose_sound() {
    return synthesise({.seconds = 1.2f, .level = 0.7f}, [](Wave& wave) {
        wave.strike({.hz = pentatonic(4), .modes = modes::marimba, .decay = 0.6f, .brightness = 0.25f});
        wave.strike(
            {.at = 0.22f, .hz = pentatonic(2), .modes = modes::marimba, .decay = 0.6f, .brightness = 0.25f});
        // The last of three equally spaced notes, on steps 4, 2 and 0, gets the longer decay to
        // close the phrase.
        wave.strike(
            {.at = 0.44f, .hz = pentatonic(0), .modes = modes::marimba, .decay = 0.9f, .brightness = 0.25f});
        wave.room(0.3f, 0.7f);
    });
}

}  // namespace games::snakesladders
