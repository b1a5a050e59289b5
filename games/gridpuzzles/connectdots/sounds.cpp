/*
 * Synthesises the puzzle's two sounds from pentatonic notes, without audio files.
 */
#include "games/gridpuzzles/connectdots/sounds.hpp"

namespace games::connectdots {

Sound link_sound() {
    return synthesise({.seconds = 0.18f, .takes = 5, .level = 0.45f}, [](Wave& wave) {
        // The pitch depends on the take, so the five takes step through neighbouring notes of the
        // scale.
        const float pitch = pentatonic(wave.take + 5);
        // Slides up to the note from 0.8 of its pitch within 0.03 s.
        wave.tone({.hz = pitch * 0.8f,
                   .to_hz = pitch,
                   .glide = 0.03f,
                   .gain = 0.8f,
                   .decay = 0.12f,
                   .overtones = {0.3f}});
        wave.strike({.hz = pitch * 2, .modes = modes::plastic, .gain = 0.25f, .decay = 0.05f});
    });
}

Sound joined_sound() {
    return synthesise({.seconds = 1.2f, .level = 0.6f}, [](Wave& wave) {
        // The postfix count starts the first bell at 0 s and the second, higher one at 0.09 s.
        for (int i = 0; const int step : {7, 10}) {
            wave.strike({.at = 0.09f * static_cast<float>(i++),
                         .hz = pentatonic(step),
                         .modes = modes::bell,
                         .gain = 0.6f,
                         .decay = 0.9f,
                         .brightness = 0.25f});
        }
        wave.room(0.3f, 0.7f);
    });
}

}  // namespace games::connectdots
