/*
 * Synthesises the toy's two sounds, a tiny click for turning and a woody knock for taking hold,
 * each in several slightly varied takes so that repeats differ.
 */
#include "games/presstoys/gears/sounds.hpp"

namespace games::gears {

// At 60 frames a second a frame lasts 0.0167 seconds, just longer than this.
Sound click_sound() {
    return synthesise({.seconds = 0.016f, .takes = 8, .level = 0.4f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(1500, 0.25f), .modes = modes::plastic, .decay = 0.014f});
        wave.strike({.hz = wave.vary(480, 0.1f),
                     .modes = modes::wood,
                     .gain = 0.6f,
                     .decay = 0.016f,
                     .brightness = 0.3f});
        wave.hiss({.hz = 3800, .gain = 0.3f, .decay = 0.004f});
    });
}

Sound grip_sound() {
    return synthesise({.seconds = 0.25f, .takes = 3, .level = 0.7f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(420, 0.1f), .modes = modes::wood, .decay = 0.09f});
        wave.strike(
            {.at = 0.03f, .hz = wave.vary(1300, 0.1f), .modes = modes::tin, .gain = 0.3f, .decay = 0.12f});
        wave.room(0.15f, 0.2f);
    });
}

}  // namespace games::gears
