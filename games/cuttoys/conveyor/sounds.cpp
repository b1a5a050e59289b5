/*
 * Synthesises the slicing game's sounds from layers of noise, tones and struck modes. Each
 * function describes its layers in a callback that draws into one wave, with times in seconds and
 * pitches in hertz. The cutting sound is the one that depends on the material.
 */
#include "games/cuttoys/conveyor/sounds.hpp"

namespace games::conveyor {

// Crispness moves the sound from soft to brittle. The hiss centres on 700 Hz at 0, 1850 at 0.5 and
// 3000 at 1, and its attack, hold and decay fill the 0.22 s exactly.
Sound cutting_sound(float crispness) {
    return synthesise({.seconds = 0.22f, .takes = 5, .level = 0.45f}, [crispness](Wave& wave) {
        wave.hiss({.hz = wave.vary(blend(700, 3000, crispness), 0.15f),
                   .gain = 0.35f,
                   .attack = 0.04f,
                   .hold = 0.04f,
                   .decay = 0.14f});
        wave.grains({.seconds = 0.15f,
                     .count = 34,
                     .low_hz = 1500,
                     .high_hz = 7000,
                     .decay = 0.007f,
                     .gain = 0.15f + crispness,
                     .thinning = 1});
        // The low, longer grains fade as the high ones grow: at a crispness of 0.8 their gain is
        // 0.1 against 0.95.
        wave.grains({.seconds = 0.15f,
                     .count = 7,
                     .low_hz = 450,
                     .high_hz = 1500,
                     .decay = 0.03f,
                     .gain = 0.5f * (1 - crispness),
                     .thinning = 1,
                     .chirp = 1.4f});
    });
}

Sound slide_sound() {
    return synthesise({.seconds = 0.3f, .takes = 2, .level = 0.3f}, [](Wave& wave) {
        wave.hiss({.hz = 5200, .to_hz = 3200, .resonance = 4, .attack = 0.03f, .decay = 0.25f});
        wave.strike({.hz = wave.vary(1900, 0.05f), .modes = modes::tin, .gain = 0.25f, .decay = 0.06f});
    });
}

Sound chop_sound() {
    return synthesise({.seconds = 0.2f, .takes = 3, .level = 0.9f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(330, 0.08f), .modes = modes::plastic, .decay = 0.09f});
        // The falling tone gives the chop its weight, while the very short hiss marks the moment
        // of contact.
        wave.tone({.hz = 190, .to_hz = 90, .gain = 0.8f, .decay = 0.12f});
        wave.hiss({.hz = 3500, .gain = 0.4f, .decay = 0.012f});
    });
}

Sound plop_sound() {
    return synthesise({.seconds = 0.2f, .takes = 4, .level = 0.7f}, [](Wave& wave) {
        // The pitch drops within 0.04 s, much faster than the tone dies away, which makes it a
        // plop and not a slide.
        wave.tone({.hz = wave.vary(260, 0.15f), .to_hz = 110, .glide = 0.04f, .decay = 0.14f});
        wave.hiss({.hz = 900, .filter = Filter::LowPass, .gain = 0.6f, .decay = 0.05f});
    });
}

Sound feed_sound() {
    return synthesise({.seconds = 0.45f, .takes = 2, .level = 0.4f}, [](Wave& wave) {
        // Three clicks climb in pitch, at about 900, 1000 and 1100 Hz.
        for (const float at : {0.0f, 0.05f, 0.1f})
            wave.strike({.at = at,
                         .hz = wave.vary(900 + 2000 * at, 0.04f),
                         .modes = modes::plastic,
                         .gain = 0.6f,
                         .decay = 0.025f});
        // Starts after the last click and ends at 0.41 s, inside the 0.45 s of the sound.
        wave.tone({.at = 0.16f,
                   .hz = 120,
                   .to_hz = 170,
                   .gain = 0.35f,
                   .attack = 0.03f,
                   .hold = 0.07f,
                   .decay = 0.15f,
                   .overtones = {0.6f, 0.4f, 0.2f}});
    });
}

Sound finished_sound() {
    return synthesise({.seconds = 1.2f, .level = 0.7f}, [](Wave& wave) {
        // Three bells at 0, 0.09 and 0.18 s, on steps 10, 12 and 14 of the scale, ring into one
        // another.
        for (int i = 0; i < 3; ++i)
            wave.strike({.at = 0.09f * static_cast<float>(i),
                         .hz = pentatonic(10 + 2 * i),
                         .modes = modes::bell,
                         .decay = 0.8f,
                         .brightness = 0.25f});
        // Comes last, so that the echo covers all three bells.
        wave.room(0.2f);
    });
}

}  // namespace games::conveyor
