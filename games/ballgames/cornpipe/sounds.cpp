/*
 * Synthesises the game's three effects in code, each by a recipe that layers grains, tones, hiss
 * or struck modes onto the wave it is given. The recipes share no state, so one can be tuned
 * without changing the others.
 */
#include "games/ballgames/cornpipe/sounds.hpp"

namespace games::cornpipe {

Sound crunch_sound() {
    return synthesise({.seconds = 0.22f, .takes = 6, .level = 0.8f}, [](Wave& wave) {
        wave.grains({.seconds = 0.12f,
                     .count = 22,
                     .low_hz = 1400,
                     .high_hz = 5200,
                     .decay = 0.008f,
                     .thinning = 2.5f});
        wave.tone({.hz = wave.vary(520, 0.1f), .to_hz = 260, .glide = 0.03f, .gain = 0.35f, .decay = 0.06f});
        wave.hiss({.hz = 3200, .gain = 0.3f, .decay = 0.02f});
    });
}

Sound clank_sound() {
    return synthesise({.seconds = 0.9f, .level = 0.9f}, [](Wave& wave) {
        wave.strike({.hz = 420, .modes = modes::tin, .decay = 0.6f, .brightness = 0.65f});
        // Enters 0.03 after the tin strike, so the two attacks don't fall together.
        wave.strike({.at = 0.03f, .hz = 95, .modes = modes::wood, .gain = 0.8f, .decay = 0.2f});
        wave.tone({.hz = 240, .to_hz = 120, .glide = 0.3f, .gain = 0.3f, .decay = 0.5f});
        wave.room(0.25f, 0.5f);
    });
}

Sound win_sound() {
    return synthesise({.seconds = 1.6f, .level = 0.8f}, [](Wave& wave) {
        // `at` builds up over the loop, so the five notes fall at 0, 0.08, 0.16, 0.24 and 0.32.
        // The bell's 0.4 is the next beat, and has to move if the step or the number of notes
        // changes.
        for (float at = 0; const int step : {5, 7, 9, 10, 12}) {
            wave.strike({.at = at,
                         .hz = pentatonic(step),
                         .modes = modes::marimba,
                         .gain = 0.7f,
                         .decay = 0.7f,
                         .brightness = 0.3f});
            at += 0.08f;
        }
        wave.strike({.at = 0.4f,
                     .hz = pentatonic(15),
                     .modes = modes::bell,
                     .gain = 0.4f,
                     .decay = 1.0f,
                     .brightness = 0.2f});
        wave.room(0.3f, 0.7f);
    });
}

}  // namespace games::cornpipe
