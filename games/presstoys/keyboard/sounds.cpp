/*
 * Synthesises the keys' clicks and the carriage's return by layering short strikes, hisses and
 * tones at set times within one wave. Times are in seconds from the start of the sound. The key
 * sounds share key_level, while the return has a higher level of its own.
 */
#include "games/presstoys/keyboard/sounds.hpp"

namespace games::keyboard {
namespace {

/// A tap starts a key's sound twice, and a slide once.
constexpr float key_level = 0.55f;

}  // namespace

Sound thock_sound(float pitch) {
    // `pitch` scales the strikes and the tone but not the hiss: at 0.72 the first strike is 1512
    // Hz before it is varied, and the tone falls from 173 to 108 Hz.
    return synthesise({.seconds = 0.22f, .takes = 8, .level = key_level}, [pitch](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(2100 * pitch, 0.12f), .modes = modes::plastic, .gain = 0.45f, .decay = 0.018f});
        wave.hiss({.hz = 3600, .gain = 0.25f, .decay = 0.006f});
        wave.strike({.at = 0.008f,
                     .hz = wave.vary(410 * pitch, 0.08f),
                     .modes = modes::wood,
                     .decay = 0.06f,
                     .brightness = 0.5f});
        wave.tone({.at = 0.008f,
                   .hz = 240 * pitch,
                   .to_hz = 150 * pitch,
                   .glide = 0.02f,
                   .gain = 0.5f,
                   .decay = 0.06f});
        wave.strike({.at = 0.09f,
                     .hz = wave.vary(760 * pitch, 0.1f),
                     .modes = modes::plastic,
                     .gain = 0.2f,
                     .decay = 0.03f});
        wave.room(0.1f, 0.12f);
    });
}

Sound type_bar_sound() {
    return synthesise({.seconds = 0.3f, .takes = 8, .level = key_level}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(900, 0.15f), .modes = modes::tin, .gain = 0.3f, .decay = 0.03f});
        // The hiss and the two strikes at 0.045 s sound as one blow, a little before the bar's
        // clip reaches its furthest turn at 0.06 s.
        wave.hiss({.at = 0.045f,
                   .hz = wave.vary(2800, 0.15f),
                   .resonance = 0.6f,
                   .attack = 0.0003f,
                   .decay = 0.03f});
        wave.strike({.at = 0.045f,
                     .hz = wave.vary(1500, 0.12f),
                     .modes = modes::tin,
                     .gain = 0.5f,
                     .decay = 0.07f,
                     .brightness = 0.75f});
        wave.strike({.at = 0.045f, .hz = 190, .modes = modes::wood, .gain = 0.6f, .decay = 0.08f});
        wave.grains({.at = 0.13f,
                     .seconds = 0.06f,
                     .count = 4,
                     .low_hz = 2000,
                     .high_hz = 5000,
                     .decay = 0.01f,
                     .gain = 0.2f});
        wave.room(0.15f, 0.2f);
    });
}

Sound escapement_sound() {
    return synthesise({.seconds = 0.25f, .takes = 4, .level = key_level}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(150, 0.1f), .modes = modes::wood, .decay = 0.1f});
        // Two light ticks, 0.07 s apart, take the place of the blow in type_bar_sound.
        for (const float at : {0.01f, 0.08f})
            wave.strike(
                {.at = at, .hz = wave.vary(1150, 0.15f), .modes = modes::tin, .gain = 0.3f, .decay = 0.04f});
    });
}

Sound carriage_return_sound() {
    return synthesise({.seconds = 1.5f, .level = 0.7f}, [](Wave& wave) {
        // The bell rings on under the rest: its decay takes 1.4 of the 1.5 seconds.
        wave.strike(
            {.hz = pentatonic(15), .modes = modes::bell, .gain = 0.6f, .decay = 1.4f, .brightness = 0.3f});
        // Fourteen ticks from 0.04 to 0.274 s, rising from 1920 to about 2620 Hz; the thud at 0.3
        // s follows the last.
        for (float at = 0.04f; at < 0.28f; at += 0.018f)
            wave.hiss({.at = at, .hz = 1800 + 3000 * at, .gain = 0.35f, .decay = 0.012f});
        wave.strike({.at = 0.3f, .hz = 170, .modes = modes::wood, .gain = 0.8f, .decay = 0.12f});
    });
}

}  // namespace games::keyboard
