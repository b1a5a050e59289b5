/*
 * Builds the drawing board's five sounds in code rather than loading them. Each function hands
 * synthesise the length and playback settings together with a callback that layers hisses, tones,
 * grains or strikes into the wave. The two looping sounds end by shaping the wave with a sine
 * swell, and the one-shot sounds place later layers with a start offset. The functions share no
 * state.
 */
#include "games/cuttoys/drawingboard/sounds.hpp"

namespace games::drawingboard {

Sound scribble_sound() {
    return synthesise({.seconds = 1.2f, .loops = true, .level = 0.32f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 3400, .resonance = 0.5f, .gain = 0.35f});
        // The tooth of the paper: a dense patter of tiny scratches that rises and falls with the hand.
        wave.grains({.seconds = 1.2f,
                     .count = 260,
                     .low_hz = 2500,
                     .high_hz = 7500,
                     .decay = 0.004f,
                     .gain = 0.5f,
                     .thinning = 1});
        // The swell runs between 0.5 and 1 with a period of 0.4 s, so 1.2 s holds exactly three
        // cycles and the level meets itself where the loop joins. Change the length and the period
        // together.
        wave.shape(
            [](float time) { return 0.75f + 0.25f * std::sin(time * 2 * std::numbers::pi_v<float> / 0.4f); });
    });
}

Sound rub_sound() {
    return synthesise({.seconds = 0.9f, .loops = true, .level = 0.3f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 900, .resonance = 0.7f, .gain = 0.5f});
        wave.grains({.seconds = 0.9f,
                     .count = 90,
                     .low_hz = 500,
                     .high_hz = 1800,
                     .decay = 0.01f,
                     .gain = 0.4f,
                     .thinning = 1});
        // Three whole cycles again, 0.9 s over 0.3 s, here swinging between 0.4 and 1 for a deeper
        // stroke.
        wave.shape(
            [](float time) { return 0.7f + 0.3f * std::sin(time * 2 * std::numbers::pi_v<float> / 0.3f); });
    });
}

Sound stamp_sound() {
    return synthesise({.seconds = 0.35f, .takes = 4}, [](Wave& wave) {
        // The low thump falls from about 180 Hz to 90 Hz; its varied start pitch belongs with the
        // four takes asked for above.
        wave.tone({.hz = wave.vary(180, 0.1f), .to_hz = 90, .glide = 0.04f, .gain = 0.9f, .decay = 0.12f});
        wave.hiss({.hz = 1200, .to_hz = 600, .resonance = 0.5f, .gain = 0.4f, .decay = 0.06f});
        // A quieter rising tone enters 30 ms after the thump, while the thump is still fading.
        wave.tone({.at = 0.03f,
                   .hz = wave.vary(900, 0.15f),
                   .to_hz = 1500,
                   .glide = 0.05f,
                   .gain = 0.25f,
                   .decay = 0.12f});
        wave.room(0.15f, 0.25f);
    });
}

Sound clear_sound() {
    return synthesise({.seconds = 0.7f}, [](Wave& wave) {
        wave.hiss(
            {.hz = 1800, .to_hz = 5200, .resonance = 0.5f, .gain = 0.6f, .attack = 0.12f, .decay = 0.5f});
        wave.grains({.seconds = 0.5f,
                     .count = 80,
                     .low_hz = 2000,
                     .high_hz = 8000,
                     .decay = 0.006f,
                     .gain = 0.35f,
                     .thinning = 1.3f});
    });
}

Sound save_sound() {
    return synthesise({.seconds = 0.9f}, [](Wave& wave) {
        wave.hiss({.hz = 3000, .resonance = 0.6f, .gain = 0.5f, .decay = 0.02f});
        wave.hiss({.at = 0.06f, .hz = 2200, .resonance = 0.6f, .gain = 0.4f, .decay = 0.03f});
        // The two bell notes start after both clicks, at 0.1 s and 0.22 s, and the second is the
        // higher step of the scale.
        wave.strike({.at = 0.1f,
                     .hz = pentatonic(10),
                     .modes = modes::bell,
                     .gain = 0.45f,
                     .decay = 0.6f,
                     .brightness = 0.3f});
        wave.strike({.at = 0.22f,
                     .hz = pentatonic(12),
                     .modes = modes::bell,
                     .gain = 0.4f,
                     .decay = 0.6f,
                     .brightness = 0.3f});
        wave.room(0.25f, 0.5f);
    });
}

}  // namespace games::drawingboard
