/*
 * Builds the axe game's sound effects by layering struck tones, filtered noise and sliding tones,
 * with grains and a room added for the split. Each function gives `synthesise` a length, a number
 * of takes and a level, with a recipe that draws the layers on a `Wave`. `wave.vary` spreads a
 * frequency around its centre, so repeated hits need not sound alike.
 */
#include "games/cuttoys/axe/sounds.hpp"

namespace games::axe {

std::vector<Sound> splitting_sounds() {
    std::vector<Sound> sounds;
    for (const float hz : {360.0f, 430.0f, 520.0f}) {
        // `hz` is captured by value, so each recipe keeps the pitch of its own pass through the
        // loop.
        sounds.push_back(synthesise({.seconds = 0.7f, .takes = 2, .level = 1.2f}, [hz](Wave& wave) {
            wave.hiss({.hz = 2600, .gain = 0.9f, .decay = 0.025f});
            wave.strike(
                {.hz = wave.vary(hz, 0.04f), .modes = modes::wood, .decay = 0.16f, .brightness = 0.8f});
            wave.tone({.hz = 160, .to_hz = 70, .gain = 0.9f, .decay = 0.16f});
            // 34 grains between 0.015 s and 0.185 s, about one every 5 ms, crackle on after the
            // first crack.
            wave.grains({.at = 0.015f,
                         .seconds = 0.17f,
                         .count = 34,
                         .low_hz = 700,
                         .high_hz = 4200,
                         .decay = 0.014f,
                         .gain = 0.8f});
            wave.room(0.16f, 0.55f);
        }));
    }
    return sounds;
}

Sound thud_sound() {
    return synthesise({.seconds = 0.35f, .takes = 3, .level = 0.9f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(170, 0.08f), .modes = modes::wood, .decay = 0.13f, .brightness = 0.55f});
        wave.hiss({.hz = 800, .filter = Filter::LowPass, .gain = 0.7f, .decay = 0.06f});
        wave.strike({.hz = 1700, .modes = modes::tin, .gain = 0.08f, .decay = 0.2f});
    });
}

Sound swish_sound() {
    return synthesise({.seconds = 0.32f, .takes = 3, .level = 0.4f}, [](Wave& wave) {
        wave.hiss({.hz = 500, .to_hz = 900, .gain = 0.35f, .attack = 0.015f, .decay = 0.16f});
        // It starts at 0.1 s and swells for 0.11 s, so the swish peaks near 0.21 s of its 0.32 s.
        wave.hiss({.at = 0.1f,
                   .hz = wave.vary(600, 0.15f),
                   .to_hz = 2200,
                   .resonance = 2,
                   .attack = 0.11f,
                   .decay = 0.1f});
    });
}

Sound knock_sound() {
    return synthesise({.seconds = 0.18f, .takes = 6, .level = 0.55f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(480, 0.25f), .modes = modes::wood, .decay = 0.1f, .brightness = 0.5f});
        wave.tone({.hz = 140, .to_hz = 90, .gain = 0.5f, .decay = 0.07f});
    });
}

}  // namespace games::axe
