/*
 * Synthesises the money gun's three sounds by layering tones, hisses and strikes on a wave. The
 * whirr loops while the gun runs, so it has to join up with its own start. The other two belong to
 * the reload clip, which plays the riffle as the wad lifts and the loaded sound as it lands.
 */
#include "games/presstoys/cashgun/sounds.hpp"

namespace games::cashgun {

Sound whirr_sound() {
    return synthesise({.seconds = 2, .loops = true, .level = 0.7f}, [](Wave& wave) {
        constexpr int flicks = 28;
        wave.add([](float time) {
            // Two seconds hold 272 whole cycles of 136 Hz and 28 of the 14 Hz wobble, so the loop
            // meets itself without a click. The overtones are whole multiples and join up too.
            const float turn = tau * 136 * time + 0.5f * std::sin(tau * 14 * time);
            return 0.09f * std::sin(turn) + 0.06f * std::sin(2 * turn) + 0.035f * std::sin(3 * turn) +
                   0.015f * std::sin(7 * turn);
        });
        wave.steady_hiss({.hz = 1400, .gain = 0.06f});
        for (int i = 0; i < flicks; ++i) {
            // Flicks come 2 / 28 = 0.071 seconds apart, with the same gap after the last one, so
            // the beat runs evenly across the seam.
            const float at = wave.seconds() * static_cast<float>(i) / flicks;
            wave.hiss({.at = at,
                       .hz = wave.vary(2400, 0.25f),
                       .to_hz = 4600,
                       .gain = wave.vary(0.7f, 0.3f),
                       .attack = 0.004f,
                       .decay = 0.07f});
            wave.strike({.at = at,
                         .hz = wave.vary(520, 0.1f),
                         .modes = modes::plastic,
                         .gain = 0.18f,
                         .decay = 0.025f});
        }
    });
}

Sound riffle_sound() {
    return synthesise({.seconds = 0.6f, .takes = 2, .level = 0.55f}, [](Wave& wave) {
        wave.hiss({.hz = 700, .to_hz = 2600, .gain = 0.35f, .attack = 0.2f, .decay = 0.3f});
        // The gap shrinks from 0.034 seconds to about 0.017, so the riffle speeds up. It would
        // reach zero at 0.85, so the limit must stay below that for the loop to end.
        for (float at = 0; at < 0.42f; at += 0.034f - at * 0.04f)
            wave.hiss(
                {.at = at, .hz = wave.vary(2600 + 3000 * at, 0.15f), .gain = 0.4f + at, .decay = 0.022f});
    });
}

Sound loaded_sound() {
    return synthesise({.seconds = 1, .level = 0.8f}, [](Wave& wave) {
        wave.tone({.hz = 210, .to_hz = 90, .glide = 0.03f, .decay = 0.12f});
        wave.strike({.hz = 900, .modes = modes::plastic, .gain = 0.7f, .decay = 0.05f});
        wave.strike({.at = 0.07f,
                     .hz = pentatonic(13),
                     .modes = modes::bell,
                     .gain = 0.35f,
                     .decay = 0.4f,
                     .brightness = 0.35f});
        // Louder and longer than the first bell, so the pair rises to its end.
        wave.strike({.at = 0.15f,
                     .hz = pentatonic(15),
                     .modes = modes::bell,
                     .gain = 0.45f,
                     .decay = 0.8f,
                     .brightness = 0.35f});
        wave.room(0.2f, 0.4f);
    });
}

}  // namespace games::cashgun
