/*
 * Synthesises the sound of a pop and that of a flip from gliding tones and short bursts of noise.
 */
#include "games/presstoys/popit/sounds.hpp"

namespace games::popit {

Sound pop_sound(float hz) {
    return synthesise({.seconds = 0.2f, .takes = 6, .level = 0.7f}, [hz](Wave& wave) {
        const float pitch = wave.vary(hz, 0.1f);
        // The glide starts at 2.6 times the pitch: a pitch of 500 Hz falls from 1300 to 500.
        wave.tone({.hz = pitch * 2.6f,
                   .to_hz = pitch,
                   .glide = 0.018f,
                   .attack = 0.0008f,
                   .decay = 0.085f,
                   .overtones = {0.12f}});
        wave.tone({.at = 0.003f, .hz = 170, .to_hz = 95, .glide = 0.03f, .gain = 0.55f, .decay = 0.1f});
        wave.hiss({.hz = wave.vary(1900, 0.2f), .gain = 0.3f, .attack = 0.0003f, .decay = 0.012f});
        wave.room(0.12f, 0.2f);
    });
}

Sound flip_sound() {
    return synthesise({.seconds = 1.25f, .level = 0.7f}, [](Wave& wave) {
        wave.hiss(
            {.hz = 350, .to_hz = 1500, .resonance = 1.3f, .gain = 0.35f, .attack = 0.4f, .decay = 0.55f});
        // This low tone and the muffled hiss after it both start at 0.88 s, so they are heard as
        // one thud on the tail of the swish.
        wave.tone({.at = 0.88f, .hz = 210, .to_hz = 90, .glide = 0.04f, .decay = 0.18f});
        wave.hiss({.at = 0.88f, .hz = 900, .filter = Filter::LowPass, .gain = 0.4f, .decay = 0.06f});
    });
}

}  // namespace games::popit
