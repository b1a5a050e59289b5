/*
 * Synthesises the glassy sounds of the toy on a pentatonic scale, so that notes ringing over each
 * other stay in harmony.
 */
#include "games/presstoys/kaleidoscope/sounds.hpp"

namespace games::kaleidoscope {

Sound tumble_sound() {
    return synthesise({.seconds = 1.8f, .takes = 3, .level = 0.75f}, [](Wave& wave) {
        wave.grains(
            {.seconds = 0.7f, .count = 45, .low_hz = 3000, .high_hz = 9000, .decay = 0.012f, .gain = 0.2f});
        // Each take starts one step higher, and every strike climbs one to three steps from the
        // last. The gain falls with time but stays above 0.3, as strikes stop before 0.7 seconds.
        int step = 7 + wave.take;
        for (float at = 0; at < 0.7f; at += wave.vary(0.1f, 0.4f)) {
            wave.strike({.at = at,
                         .hz = pentatonic(step),
                         .modes = modes::glass,
                         .gain = 1 - at,
                         .decay = 0.9f,
                         .brightness = 0.35f});
            step += wave.random.integer(1, 3);
        }
        wave.room(0.4f, 0.9f);
    });
}

Sound tinkle_sound() {
    return synthesise({.seconds = 0.6f, .takes = 5, .level = 0.45f}, [](Wave& wave) {
        wave.strike(
            {.hz = pentatonic(12 + wave.take), .modes = modes::glass, .decay = 0.45f, .brightness = 0.4f});
        wave.room(0.3f);
    });
}

}  // namespace games::kaleidoscope
