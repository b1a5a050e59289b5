/*
 * Synthesises the tile's flip and the sigh for a tie or loss; the caller sets the flip's note and
 * landing time.
 */
#include "games/boardpuzzles/tictactoe/sounds.hpp"

namespace games::tictactoe {

Sound flip_sound(int step, float landing) {
    // The half second after the landing leaves room for the note's decay of 0.45 s; a landing at
    // 0.42 gives 0.92 s in all.
    return synthesise({.seconds = landing + 0.5f, .takes = 3}, [=](Wave& wave) {
        wave.strike({.hz = wave.vary(900, 0.1f), .modes = modes::wood, .gain = 0.5f, .decay = 0.04f});
        wave.hiss({.hz = 700, .to_hz = 1800, .gain = 0.12f, .attack = 0.12f, .decay = 0.25f});
        // Knock and note share one start time, so they are heard as a single impact.
        wave.strike({.at = landing, .hz = wave.vary(330, 0.08f), .modes = modes::wood, .decay = 0.09f});
        wave.strike({.at = landing,
                     .hz = pentatonic(step),
                     .modes = modes::marimba,
                     .gain = 0.55f,
                     .decay = 0.45f,
                     .brightness = 0.25f});
        wave.room(0.2f, 0.3f);
    });
}

Sound sigh_sound() {
    return synthesise({.seconds = 1.1f, .level = 0.7f}, [](Wave& wave) {
        wave.strike({.hz = pentatonic(3), .modes = modes::marimba, .decay = 0.6f, .brightness = 0.25f});
        wave.strike(
            {.at = 0.2f, .hz = pentatonic(-1), .modes = modes::marimba, .decay = 0.8f, .brightness = 0.25f});
        // The second note starts at 0.2 s and decays over 0.8, which just fits the length of 1.1.
        wave.room(0.3f, 0.7f);
    });
}

}  // namespace games::tictactoe
