/*
 * Synthesises the game's three effects: two rising glass notes for a right answer, two falling
 * wooden knocks for a wrong one, and chalk strokes for a new question. Each function describes its
 * sound in a callback that layers strikes, hisses or grains onto a wave.
 */
#include "games/boardpuzzles/wordcolour/sounds.hpp"

namespace games::wordcolour {

Sound right_sound() {
    return synthesise({.seconds = 0.9f, .takes = 3, .level = 0.85f}, [](Wave& wave) {
        // The take shifts both notes alike, so they stay three pentatonic steps apart whichever
        // take is heard.
        wave.strike(
            {.hz = pentatonic(6 + wave.take), .modes = modes::glass, .decay = 0.5f, .brightness = 0.25f});
        wave.strike({.at = 0.09f,
                     .hz = pentatonic(9 + wave.take),
                     .modes = modes::glass,
                     .decay = 0.7f,
                     .brightness = 0.25f});
        wave.room(0.25f, 0.6f);
    });
}

Sound wrong_sound() {
    return synthesise({.seconds = 0.5f, .level = 0.8f}, [](Wave& wave) {
        wave.strike({.hz = 220, .modes = modes::wood, .decay = 0.18f, .brightness = 0.4f});
        // 220 to 165 Hz is a ratio of 4:3, a fall of a fourth.
        wave.strike({.at = 0.13f, .hz = 165, .modes = modes::wood, .decay = 0.25f, .brightness = 0.4f});
        wave.room(0.2f, 0.3f);
    });
}

Sound scribble_sound() {
    return synthesise({.seconds = 0.4f, .takes = 3, .level = 0.3f}, [](Wave& wave) {
        // Uneven starts, with pitches varied anew for each stroke, keep the three from sounding
        // like a mechanical repeat.
        for (const float at : {0.0f, 0.09f, 0.2f}) {
            wave.hiss({.at = at,
                       .hz = wave.vary(2400, 0.3f),
                       .to_hz = wave.vary(3400, 0.3f),
                       .resonance = 2,
                       .attack = 0.015f,
                       .hold = 0.03f,
                       .decay = 0.07f});
        }
        wave.grains({.seconds = 0.3f,
                     .count = 40,
                     .low_hz = 2000,
                     .high_hz = 6000,
                     .decay = 0.005f,
                     .gain = 0.5f,
                     .thinning = 1});
    });
}

}  // namespace games::wordcolour
