/*
 * Builds the slime's three sounds from layers of hiss, gliding tone and crackle. The crackle is
 * shared by all three, which makes them sound like one material. The kneading is a loop of
 * overlapping pulses, while the other two are single short events whose tones glide in opposite
 * directions.
 */
#include "games/presstoys/slime/sounds.hpp"

namespace games::slime {
namespace {

/// Pockets of air bursting in something sticky.
void crackle(Wave& wave, float at, float seconds, int count) {
    wave.grains({.at = at,
                 .seconds = seconds,
                 .count = count,
                 .low_hz = 1400,
                 .high_hz = 6000,
                 .decay = 0.007f,
                 .gain = 0.6f,
                 .thinning = 1.3f});
    // A quarter as many bubbles, lower and longer, lie under the fine ones. The division drops the
    // remainder, so a count of 22 gives 5 here.
    wave.grains({.at = at,
                 .seconds = seconds,
                 .count = count / 4,
                 .low_hz = 450,
                 .high_hz = 1800,
                 .decay = 0.02f,
                 .gain = 0.6f,
                 .thinning = 1.3f,
                 .chirp = 1.8f});
}

}  // namespace

Sound knead_sound() {
    return synthesise({.seconds = 2.4f, .takes = 3, .loops = true, .level = 0.6f}, [](Wave& wave) {
        // The step is drawn again for each pulse, which keeps the loop from beating regularly. At
        // the nominal 0.24 s, the 0.35 s crackle of one pulse runs on into the next.
        for (float at = 0; at < wave.seconds(); at += wave.vary(0.24f, 0.35f)) {
            wave.hiss({.at = at,
                       .hz = wave.vary(450, 0.4f),
                       .to_hz = wave.vary(1300, 0.5f),
                       .resonance = 5,
                       .gain = 0.3f,
                       .attack = 0.08f,
                       .decay = 0.3f});
            wave.tone({.at = at,
                       .hz = wave.vary(120, 0.3f),
                       .to_hz = 230,
                       .glide = 0.1f,
                       .gain = 0.2f,
                       .attack = 0.03f,
                       .decay = 0.15f});
            crackle(wave, at, 0.35f, 24);
        }
    });
}

Sound squelch_sound() {
    return synthesise({.seconds = 0.35f, .takes = 5, .level = 0.85f}, [](Wave& wave) {
        wave.tone({.hz = wave.vary(240, 0.2f),
                   .to_hz = 85,
                   .glide = 0.07f,
                   .gain = 0.7f,
                   .attack = 0.004f,
                   .decay = 0.16f});
        wave.hiss({.hz = wave.vary(1500, 0.25f),
                   .to_hz = 420,
                   .resonance = 5,
                   .gain = 0.55f,
                   .attack = 0.01f,
                   .decay = 0.22f});
        crackle(wave, 0, 0.2f, 22);
    });
}

Sound unstick_sound() {
    return synthesise({.seconds = 0.25f, .takes = 5, .level = 0.65f}, [](Wave& wave) {
        crackle(wave, 0, 0.07f, 12);
        // Starts 0.02 s before the crackle ends, so the two run together. The pitch rises, where
        // that of the squelch falls.
        wave.tone({.at = 0.05f,
                   .hz = wave.vary(260, 0.2f),
                   .to_hz = wave.vary(820, 0.2f),
                   .glide = 0.04f,
                   .decay = 0.08f});
    });
}

}  // namespace games::slime
