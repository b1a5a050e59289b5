/*
 * A rising hiss opens the turn, and two strikes at the same 0.09 s, wood and a quieter plastic,
 * close it as one click.
 */
#include "games/gridpuzzles/infinityloop/sounds.hpp"

namespace games::infinityloop {

Sound turn_sound() {
    return synthesise({.seconds = 0.3f, .takes = 4, .level = 0.75f}, [](Wave& wave) {
        // Attack and decay add up to 0.1 s, so the slide is fading out as the strikes land.
        wave.hiss(
            {.hz = 1400, .to_hz = 2600, .resonance = 0.6f, .gain = 0.3f, .attack = 0.02f, .decay = 0.08f});
        wave.strike(
            {.at = 0.09f, .hz = wave.vary(700, 0.1f), .modes = modes::wood, .gain = 0.9f, .decay = 0.07f});
        wave.strike({.at = 0.09f,
                     .hz = wave.vary(2200, 0.1f),
                     .modes = modes::plastic,
                     .gain = 0.2f,
                     .decay = 0.03f});
        wave.room(0.12f, 0.2f);
    });
}

}  // namespace games::infinityloop
