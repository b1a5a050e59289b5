/*
 * Makes the bubble game's six effects by synthesis: each function hands synthesise a length and a
 * level, with a callback that layers tones, hiss and struck notes into one wave. The four that ask
 * for several takes also draw pitches through vary, while the chime and the stuck sound play fixed
 * notes.
 */
#include "games/gridpuzzles/bubbleshooter/sounds.hpp"

namespace games::bubbleshooter {

Sound burst_sound() {
    return synthesise({.seconds = 0.45f, .takes = 4, .level = 0.8f}, [](Wave& wave) {
        for (int pop = 0; pop < 5; ++pop) {
            // Pops start 0.012 apart plus a random delay of up to 0.05, so they overlap
            // irregularly: the first falls within 0 to 0.05, the last within 0.048 to 0.098.
            const float at = 0.012f * static_cast<float>(pop) + wave.random.between(0, 0.05f);
            const float hz = wave.vary(1500, 0.3f);
            // The glide follows the pop's own pitch, so each falls by the same ratio: 1500 drops
            // to 675.
            wave.tone(
                {.at = at, .hz = hz, .to_hz = hz * 0.45f, .glide = 0.02f, .gain = 0.7f, .decay = 0.05f});
            // Sharing the tone's start time makes the hiss its attack.
            wave.hiss({.at = at, .hz = wave.vary(4200, 0.2f), .gain = 0.3f, .decay = 0.012f});
        }
        wave.grains({.at = 0.02f,
                     .seconds = 0.25f,
                     .count = 14,
                     .low_hz = 1800,
                     .high_hz = 4200,
                     .decay = 0.02f,
                     .gain = 0.25f,
                     .chirp = 1.5f});
        wave.room(0.15f, 0.3f);
    });
}

Sound launch_sound() {
    return synthesise({.seconds = 0.35f, .takes = 3, .level = 0.65f}, [](Wave& wave) {
        wave.tone({.hz = wave.vary(190, 0.08f), .to_hz = 80, .glide = 0.06f, .decay = 0.12f});
        wave.hiss(
            {.hz = 900, .to_hz = 2600, .resonance = 0.5f, .gain = 0.45f, .attack = 0.01f, .decay = 0.2f});
    });
}

Sound rebound_sound() {
    return synthesise({.seconds = 0.2f, .takes = 3, .level = 0.45f}, [](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(620, 0.1f), .modes = modes::plastic, .decay = 0.08f, .brightness = 0.5f});
    });
}

Sound settle_sound() {
    return synthesise({.seconds = 0.25f, .takes = 4, .level = 0.55f}, [](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(1250, 0.1f), .modes = modes::glass, .decay = 0.09f, .brightness = 0.35f});
        wave.tone({.hz = 240, .to_hz = 160, .gain = 0.5f, .decay = 0.06f});
    });
}

Sound new_bubble_sound() {
    return synthesise({.seconds = 0.9f, .level = 0.5f}, [](Wave& wave) {
        for (int i = 0; i < 3; ++i) {
            // Scale steps 10, 11 and 12, struck 0.07 apart; each decays over 0.5, so they ring
            // together.
            wave.strike({.at = 0.07f * static_cast<float>(i),
                         .hz = pentatonic(10 + i),
                         .modes = modes::bell,
                         .gain = 0.7f,
                         .decay = 0.5f,
                         .brightness = 0.3f});
        }
        wave.room(0.25f, 0.6f);
    });
}

Sound stuck_sound() {
    return synthesise({.seconds = 1, .level = 0.5f}, [](Wave& wave) {
        for (int i = 0; i < 3; ++i) {
            // Steps 6, 4 and 2 run down the scale, at half the chime's pace.
            wave.strike({.at = 0.15f * static_cast<float>(i),
                         .hz = pentatonic(6 - 2 * i),
                         .modes = modes::marimba,
                         .decay = 0.5f,
                         .brightness = 0.3f});
        }
        wave.room(0.2f, 0.5f);
    });
}

}  // namespace games::bubbleshooter
