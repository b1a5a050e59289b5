/*
 * Synthesises the sounds of a hit, a miss and a win. Hit and miss share snap and differ in what is
 * laid over it, a marimba note or two sagging tones, while the win is a quick run of bells.
 */
#include "games/presstoys/popmachine/sounds.hpp"

namespace games::popmachine {
namespace {

// Three layers: a tone that drops to hz, from 1064 to 380 Hz for a hit before variation, a low
// thump 3 ms later, and a very short hiss for the click.
void snap(Wave& wave, float hz) {
    wave.tone({.hz = hz * 2.8f, .to_hz = hz, .glide = 0.014f, .attack = 0.0006f, .decay = 0.07f});
    wave.tone({.at = 0.003f, .hz = 160, .to_hz = 90, .glide = 0.03f, .gain = 0.5f, .decay = 0.09f});
    wave.hiss({.hz = 2300, .gain = 0.3f, .attack = 0.0003f, .decay = 0.01f});
}

}  // namespace

Sound hit_sound(int key) {
    return synthesise({.seconds = 0.4f, .takes = 3}, [key](Wave& wave) {
        snap(wave, wave.vary(380, 0.1f));
        // Each take strikes a different step of the scale, so hits in a row can form a little
        // tune. The key shifts them all alike.
        wave.strike({.at = 0.008f,
                     .hz = pentatonic(5 + key + wave.take),
                     .modes = modes::marimba,
                     .gain = 0.55f,
                     .decay = 0.35f});
        wave.room(0.15f, 0.25f);
    });
}

Sound miss_sound() {
    return synthesise({.seconds = 0.5f, .takes = 2, .level = 0.8f}, [](Wave& wave) {
        snap(wave, wave.vary(210, 0.1f));
        // The second, lower note enters at 0.18 s while the first is still fading, and both sag to
        // 0.88 of their pitch.
        for (const auto& [at, hz] : {std::pair{0.02f, note(-1)}, {0.18f, note(-5)}})
            wave.tone({.at = at,
                       .hz = hz,
                       .to_hz = hz * 0.88f,
                       .glide = 0.2f,
                       .gain = 0.5f,
                       .attack = 0.01f,
                       .decay = 0.28f,
                       .overtones = {0.4f, 0.2f}});
    });
}

Sound win_sound() {
    return synthesise({.seconds = 1.1f, .level = 0.8f}, [](Wave& wave) {
        // The five bells start 0.065 s apart, from 0.06 to 0.32 s, which leaves most of the 1.1 s
        // for them to ring out.
        for (float at = 0.06f; const int step : {8, 10, 12, 13, 15}) {
            wave.strike(
                {.at = at, .hz = pentatonic(step), .modes = modes::bell, .decay = 0.6f, .brightness = 0.3f});
            at += 0.065f;
        }
        wave.room(0.3f);
    });
}

}  // namespace games::popmachine
