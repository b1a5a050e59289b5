/*
 * Synthesises the game's sounds from struck wood and glass, using no recordings. Landing and
 * pouring share one knock, so a change to it alters both.
 */
#include "games/boardpuzzles/pegsolitaire/sounds.hpp"

namespace games::pegsolitaire {
namespace {

void add_landing(Wave& wave, float at, float gain) {
    wave.strike({.at = at, .hz = wave.vary(410, 0.12f), .modes = modes::wood, .gain = gain, .decay = 0.09f});
    wave.strike(
        {.at = at, .hz = wave.vary(3300, 0.15f), .modes = modes::glass, .gain = gain * 0.3f, .decay = 0.04f});
}

}  // namespace

Sound click_sound() {
    return synthesise({.seconds = 0.12f, .takes = 4, .level = 0.55f}, [](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(2300, 0.08f), .modes = modes::glass, .decay = 0.07f, .brightness = 0.4f});
        wave.strike({.hz = 600, .modes = modes::wood, .gain = 0.4f, .decay = 0.03f});
    });
}

Sound land_sound() {
    return synthesise({.seconds = 0.35f, .takes = 4}, [](Wave& wave) {
        // `gain` shrinks before each use, giving about 0.45, 0.2, 0.09 and 0.04, while the gaps
        // close from 75 to 28 ms, as a bouncing marble's do.
        for (float gain = 1; const float at : {0.0f, 0.075f, 0.12f, 0.148f})
            add_landing(wave, at, gain *= 0.45f);
        wave.room(0.15f, 0.25f);
    });
}

Sound pour_sound() {
    return synthesise({.seconds = 0.6f, .takes = 2, .level = 0.7f}, [](Wave& wave) {
        // Knocks start no later than 0.4 s, which leaves the last one 0.2 s to fade.
        for (int marble = 0; marble < 16; ++marble)
            add_landing(wave, wave.random.between(0, 0.4f), wave.random.between(0.4f, 1));
        wave.room(0.15f, 0.25f);
    });
}

Sound verdict_sound(bool is_win) {
    return synthesise({.seconds = 1.5f, .level = 0.6f}, [is_win](Wave& wave) {
        // Steps 7, 9, 11 climb for a win and 4, 2, 0 fall for a loss.
        for (int i = 0; i < 3; ++i) {
            wave.strike({.at = 0.16f * static_cast<float>(i),
                         .hz = pentatonic(is_win ? 7 + 2 * i : 4 - 2 * i),
                         .modes = modes::glass,
                         .decay = 1,
                         .brightness = 0.2f});
        }
        wave.room(0.3f, 0.8f);
    });
}

}  // namespace games::pegsolitaire
