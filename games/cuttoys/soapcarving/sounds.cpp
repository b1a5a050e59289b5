/*
 * Synthesises three sounds in code, without recordings: each function gives `synthesise` a length,
 * a level and a recipe that lays several parts over one another in the same wave.
 */
#include "games/cuttoys/soapcarving/sounds.hpp"

namespace games::soapcarving {

Sound carve_sound() {
    return synthesise({.seconds = 0.16f, .takes = 6, .level = 0.25f}, [](Wave& wave) {
        wave.grains(
            {.seconds = 0.07f, .count = 16, .low_hz = 2200, .high_hz = 7800, .decay = 0.005f, .gain = 0.8f});
        // The hiss and the tone move about their middle pitch, so that the six takes need not
        // sound alike.
        wave.hiss({.hz = wave.vary(3800, 0.2f), .resonance = 1.4f, .gain = 0.35f, .decay = 0.05f});
        wave.tone({.hz = wave.vary(240, 0.15f), .to_hz = 150, .gain = 0.35f, .decay = 0.05f});
    });
}

Sound slide_sound() {
    return synthesise({.seconds = 0.3f, .takes = 3, .level = 0.25f}, [](Wave& wave) {
        wave.hiss(
            {.hz = 4200, .to_hz = wave.vary(6000, 0.1f), .resonance = 1.1f, .attack = 0.06f, .decay = 0.18f});
    });
}

Sound layer_sound() {
    return synthesise({.seconds = 0.5f, .level = 0.45f}, [](Wave& wave) {
        wave.strike({.hz = pentatonic(7), .modes = modes::marimba, .decay = 0.35f});
        // It starts while the first note still rings, and two steps higher.
        wave.strike({.at = 0.07f, .hz = pentatonic(9), .modes = modes::marimba, .gain = 0.8f, .decay = 0.4f});
        wave.room(0.2f);
    });
}

}  // namespace games::soapcarving
