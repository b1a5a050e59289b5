/*
 * Synthesises the game's two sounds from short recipes, with several takes of each so that repeats
 * differ.
 */
#include "games/presstoys/emojibox/sounds.hpp"

namespace games::emojibox {

Sound call_sound() {
    return synthesise({.seconds = 0.55f, .takes = 3, .level = 0.35f}, [](Wave& wave) {
        // A dull wooden knock opens the call, under a hiss that swells and sweeps up from 500 to
        // 2600 Hz.
        wave.strike({.hz = wave.vary(240, 0.08f), .modes = modes::wood, .decay = 0.08f, .brightness = 0.4f});
        wave.hiss({.hz = 500, .to_hz = 2600, .resonance = 3, .gain = 0.35f, .attack = 0.12f, .decay = 0.4f});
    });
}

Sound plop_sound() {
    return synthesise({.seconds = 0.2f, .takes = 5, .level = 0.25f}, [](Wave& wave) {
        // Takes differ by steps of a pentatonic scale, so plops that overlap still sound in tune.
        const float pitch = pentatonic(3 + wave.take);
        // The quick upward glide makes the drop: a pitch of 500 Hz would start at 300.
        wave.tone(
            {.hz = pitch * 0.6f, .to_hz = pitch, .glide = 0.025f, .decay = 0.13f, .overtones = {0.15f}});
        wave.hiss({.hz = 1400, .gain = 0.15f, .decay = 0.01f});
        wave.room(0.15f, 0.2f);
    });
}

}  // namespace games::emojibox
