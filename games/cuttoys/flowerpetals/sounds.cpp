/*
 * Synthesises the game's three sounds. Each function sets a length and a level, then layers noise,
 * tones or strikes on a Wave and adds the room last, over the finished mix.
 */
#include "games/cuttoys/flowerpetals/sounds.hpp"

namespace games::flowerpetals {

Sound petal_sound() {
    return synthesise({.seconds = 0.35f, .takes = 6, .level = 0.7f}, [](Wave& wave) {
        wave.hiss(
            {.hz = wave.vary(2600, 0.2f), .to_hz = 1200, .resonance = 0.9f, .attack = 0.01f, .decay = 0.09f});
        wave.grains(
            {.seconds = 0.06f, .count = 6, .low_hz = 3000, .high_hz = 6000, .decay = 0.004f, .gain = 0.3f});
        // The take shifts the pitch among four steps, 10 to 13, so petals tapped in a row do not
        // all sound alike.
        wave.tone({.at = 0.01f,
                   .hz = pentatonic(10 + wave.take % 4),
                   .gain = 0.16f,
                   .attack = 0.005f,
                   .decay = 0.25f});
        wave.room(0.2f, 0.4f);
    });
}

Sound bloom_sound() {
    return synthesise({.seconds = 1.2f, .level = 0.5f}, [](Wave& wave) {
        // The loop keeps its start time between rounds, so the four bells enter at 0, 0.11, 0.22
        // and 0.33 s, climbing as the flower opens.
        for (float at = 0; const int step : {5, 7, 9, 12}) {
            wave.strike({.at = at,
                         .hz = pentatonic(step),
                         .modes = modes::bell,
                         .gain = 0.4f,
                         .decay = 0.8f,
                         .brightness = 0.2f});
            at += 0.11f;
        }
        wave.hiss({.hz = 5000, .to_hz = 8000, .gain = 0.12f, .attack = 0.3f, .decay = 0.5f});
        wave.room(0.4f, 0.8f);
    });
}

Sound plucked_sound() {
    return synthesise({.seconds = 1.0f, .level = 0.7f}, [](Wave& wave) {
        // Three rising strikes at 0, 0.09 and 0.18 s, quicker than the bloom's bells.
        for (float at = 0; const int step : {9, 12, 14}) {
            wave.strike({.at = at,
                         .hz = pentatonic(step),
                         .modes = modes::marimba,
                         .gain = 0.6f,
                         .decay = 0.6f,
                         .brightness = 0.3f});
            at += 0.09f;
        }
        wave.room(0.3f, 0.6f);
    });
}

}  // namespace games::flowerpetals
