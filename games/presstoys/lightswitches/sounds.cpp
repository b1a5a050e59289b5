/*
 * Makes the switch, lamp and garden sounds from code, with no recordings. Every function hands
 * synthesise a length and a callback that layers strikes, hisses, tones or grains on one wave.
 * Within a callback `at` is in seconds from the start of the sound, so layers with the same `at`
 * are heard as one event. Sounds with several takes draw their pitches through `vary`, so that
 * repeated presses differ.
 */
#include "games/presstoys/lightswitches/sounds.hpp"

namespace games::lightswitches {

// A thin tick comes first, then the rocker lands 0.018 seconds later. The landing is three layers
// at the same moment: a plastic click, a low wooden knock for weight and a very short hiss for the
// edge. Moving one of them alone would split the landing in two.
Sound rocker_sound() {
    return synthesise({.seconds = 0.16f, .takes = 5}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(2600, 0.1f), .modes = modes::plastic, .gain = 0.35f, .decay = 0.015f});
        wave.strike({.at = 0.018f,
                     .hz = wave.vary(1350, 0.1f),
                     .modes = modes::plastic,
                     .decay = 0.035f,
                     .brightness = 0.75f});
        wave.strike(
            {.at = 0.018f, .hz = wave.vary(230, 0.08f), .modes = modes::wood, .gain = 0.8f, .decay = 0.07f});
        wave.hiss({.at = 0.018f, .hz = 4500, .gain = 0.4f, .decay = 0.006f});
        wave.room(0.15f, 0.14f);
    });
}

Sound filament_sound() {
    return synthesise({.seconds = 0.9f, .level = 0.35f}, [](Wave& wave) {
        wave.strike({.at = 0.04f,
                     .hz = pentatonic(13),
                     .modes = modes::glass,
                     .gain = 0.4f,
                     .decay = 0.4f,
                     .brightness = 0.25f});
        wave.tone({.hz = pentatonic(-2), .attack = 0.08f, .decay = 0.8f, .overtones = {0.4f, 0.15f}});
    });
}

// The grains fill the first 0.03 seconds as the lever scrapes over, and both strikes begin just as
// they end.
Sound lever_sound() {
    return synthesise({.seconds = 0.3f, .takes = 5}, [](Wave& wave) {
        wave.grains(
            {.seconds = 0.03f, .count = 5, .low_hz = 2000, .high_hz = 4000, .decay = 0.005f, .gain = 0.3f});
        wave.strike({.at = 0.03f,
                     .hz = wave.vary(1050, 0.08f),
                     .modes = modes::tin,
                     .gain = 0.5f,
                     .decay = 0.14f,
                     .brightness = 0.7f});
        wave.strike({.at = 0.03f, .hz = wave.vary(165, 0.08f), .modes = modes::wood, .decay = 0.14f});
    });
}

// The main hiss sweeps from 180 up to 700 Hz behind a low-pass filter; a much fainter high one
// joins it 0.04 seconds later.
Sound gas_sound() {
    return synthesise({.seconds = 0.8f, .takes = 2, .level = 0.6f}, [](Wave& wave) {
        wave.hiss({.at = 0.04f,
                   .hz = 180,
                   .to_hz = 700,
                   .filter = Filter::LowPass,
                   .attack = 0.06f,
                   .decay = 0.5f});
        wave.hiss({.at = 0.08f, .hz = 3000, .gain = 0.05f, .attack = 0.1f, .decay = 0.6f});
    });
}

Sound wind_chimes_sound() {
    return synthesise({.seconds = 9, .loops = true, .level = 0.35f}, [](Wave& wave) {
        // Gaps of 0.15 to 0.9 seconds give between 10 and 60 strikes in the nine seconds. The
        // smallest gap must stay above zero, or the loop would not end.
        for (float at = 0.1f; at < 9; at += wave.random.between(0.15f, 0.9f)) {
            wave.strike({.at = at,
                         .hz = pentatonic(wave.random.integer(7, 14)),
                         .modes = modes::bell,
                         .gain = wave.random.between(0.3f, 1),
                         .decay = 2.2f,
                         .brightness = 0.25f});
        }
    });
}

Sound frogs_sound() {
    return synthesise({.seconds = 7, .loops = true, .level = 0.12f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 500, .filter = Filter::LowPass, .gain = 0.12f});
        for (const float at : {0.8f, 1.15f, 3.6f, 5.2f, 5.55f}) {
            // Drawn once for each call, so that its pulses belong together. A call at 520 Hz
            // climbs by 12 Hz a pulse and ends at 592, with its seven pulses spread over 0.144
            // seconds.
            const float hz = wave.vary(520, 0.15f);
            for (int pulse = 0; pulse < 7; ++pulse)
                wave.strike({.at = at + 0.024f * static_cast<float>(pulse),
                             .hz = hz + 12 * static_cast<float>(pulse),
                             .modes = modes::wood,
                             .gain = 0.4f,
                             .decay = 0.03f});
        }
    });
}

}  // namespace games::lightswitches
