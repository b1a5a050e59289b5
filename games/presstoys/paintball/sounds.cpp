/*
 * Synthesises the splat of a ball and the wipe that clears the canvas. The splat falls, in its
 * tone as in its noise, and breaks up into grains; the wipe rises and ends in three soft bell
 * notes.
 */
#include "games/presstoys/paintball/sounds.hpp"

namespace games::paintball {

Sound splat_sound() {
    return synthesise({.seconds = 0.7f, .takes = 5}, [](Wave& wave) {
        wave.tone({.hz = wave.vary(230, 0.15f), .to_hz = 75, .glide = 0.03f, .decay = 0.16f});
        wave.hiss(
            {.hz = wave.vary(2600, 0.2f), .to_hz = 600, .resonance = 1.8f, .gain = 1.1f, .decay = 0.16f});
        wave.grains(
            {.at = 0.01f, .seconds = 0.2f, .count = 40, .low_hz = 1200, .high_hz = 5200, .gain = 0.35f});
        // Fewer, lower and longer grains than the burst before: 12 over 0.45 seconds against 40
        // over 0.2. They are sparse enough to be heard as single drops, and they end at 0.5,
        // within the 0.7 of the sound.
        wave.grains({.at = 0.05f,
                     .seconds = 0.45f,
                     .count = 12,
                     .low_hz = 500,
                     .high_hz = 1700,
                     .decay = 0.04f,
                     .gain = 0.25f,
                     .chirp = 1.6f});
        wave.room(0.15f, 0.4f);
    });
}

Sound wipe_sound() {
    return synthesise({.seconds = 0.9f, .level = 0.6f}, [](Wave& wave) {
        wave.hiss({.hz = 700, .to_hz = 2800, .resonance = 2, .attack = 0.08f, .decay = 0.35f});
        // The start time is declared in the loop head and carries over between notes, which begin
        // at 0.12, 0.19 and 0.26 and ring into each other.
        for (float at = 0.12f; const int step : {10, 12, 15}) {
            wave.strike({.at = at,
                         .hz = pentatonic(step),
                         .modes = modes::bell,
                         .gain = 0.2f,
                         .decay = 0.5f,
                         .brightness = 0.2f});
            at += 0.07f;
        }
    });
}

}  // namespace games::paintball
