/*
 * Synthesises the two effects in code: each function passes its settings and a lambda to
 * synthesise, and the lambda layers grains, hiss, strikes and tones on one wave. Times are in
 * seconds and pitches in hertz.
 */
#include "games/cuttoys/vegetables/sounds.hpp"

namespace games::vegetables {

Sound chop_sound() {
    return synthesise({.seconds = 0.28f, .takes = 6}, [](Wave& wave) {
        // The strike and the tone start at this moment. The grains run 0.015 s past it, to 0.07 s,
        // so the crunch still sounds as the knock begins.
        constexpr float meets_board = 0.055f;
        wave.grains({.seconds = meets_board + 0.015f,
                     .count = 46,
                     .low_hz = 1300,
                     .high_hz = 6500,
                     .decay = 0.008f,
                     .thinning = 1});
        wave.hiss({.hz = 3800, .to_hz = 1600, .gain = 0.35f, .attack = 0.008f, .decay = 0.09f});
        wave.strike({.at = meets_board,
                     .hz = wave.vary(310, 0.07f),
                     .modes = modes::wood,
                     .gain = 1.2f,
                     .decay = 0.1f,
                     .brightness = 0.7f});
        wave.tone({.at = meets_board, .hz = 150, .to_hz = 95, .gain = 0.6f, .decay = 0.09f});
        wave.room(0.08f, 0.2f);
    });
}

Sound patter_sound() {
    return synthesise({.seconds = 0.2f, .takes = 5, .level = 0.35f}, [](Wave& wave) {
        // The take number moves the note along the scale, so that repeated drops do not share one
        // pitch.
        wave.strike({.hz = pentatonic(9 + wave.take),
                     .modes = modes::ceramic,
                     .gain = 0.5f,
                     .decay = 0.14f,
                     .brightness = 0.35f});
        wave.tone({.hz = wave.vary(330, 0.2f), .to_hz = 170, .glide = 0.03f, .decay = 0.06f});
        wave.hiss({.hz = 2600, .gain = 0.3f, .decay = 0.03f});
    });
}

}  // namespace games::vegetables
