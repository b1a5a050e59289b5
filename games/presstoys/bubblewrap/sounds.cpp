/*
 * Synthesises the two sounds of the toy, a sharp crack for a bubble and a soft rustle for a sheet.
 * Both are built from noise and grains, and only the crack has a pitched body.
 */
#include "games/presstoys/bubblewrap/sounds.hpp"

namespace games::bubblewrap {

Sound crack_sound() {
    return synthesise({.seconds = 0.18f, .takes = 8}, [](Wave& wave) {
        // The varied frequencies, with several takes, keep a quick run of pops from sounding like
        // one repeated click.
        wave.hiss({.hz = wave.vary(2600, 0.3f), .resonance = 0.6f, .attack = 0.0002f, .decay = 0.012f});
        wave.tone({.hz = wave.vary(1250, 0.25f),
                   .to_hz = 480,
                   .glide = 0.012f,
                   .gain = 0.9f,
                   .attack = 0.0004f,
                   .decay = 0.035f});
        // The crackle starts 6 ms in, once the click has been heard, and is spread over 60 ms.
        wave.grains({.at = 0.006f,
                     .seconds = 0.06f,
                     .count = 6,
                     .low_hz = 3000,
                     .high_hz = 8000,
                     .decay = 0.006f,
                     .gain = 0.14f});
        wave.room(0.2f, 0.16f);
    });
}

Sound rustle_sound() {
    return synthesise({.seconds = 0.5f, .takes = 2, .level = 0.4f}, [](Wave& wave) {
        // The slow attack and the rising noise make a sweep with no click at its start.
        wave.hiss({.hz = 1500, .to_hz = 4000, .gain = 0.25f, .attack = 0.1f, .decay = 0.35f});
        wave.grains({.seconds = 0.4f,
                     .count = 70,
                     .low_hz = 2500,
                     .high_hz = 9000,
                     .decay = 0.008f,
                     .thinning = 1.4f});
    });
}

}  // namespace games::bubblewrap
