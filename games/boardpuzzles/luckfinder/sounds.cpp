/*
 * Synthesises the game's four effects: swishes for the deal, a rising run of plucks for the
 * suspense, a bell flourish for a right guess and a sinking tone for a wrong one. Each function
 * lays its notes on a Wave at set times, and those that use a room add it last, over the finished
 * notes.
 */
#include "games/boardpuzzles/luckfinder/sounds.hpp"

namespace games::luckfinder {

Sound deal_sound() {
    return synthesise({.seconds = 0.5f, .takes = 2, .level = 0.55f}, [](Wave& wave) {
        // One swish and soft thud for each card, at the same 0.1 s stagger as the cards' opening
        // animation; change both together.
        for (const float at : {0.0f, 0.1f, 0.2f}) {
            wave.hiss(
                {.at = at, .hz = wave.vary(2200, 0.2f), .to_hz = 4500, .attack = 0.04f, .decay = 0.08f});
            wave.tone(
                {.at = at + 0.07f, .hz = 300, .to_hz = 160, .glide = 0.02f, .gain = 0.5f, .decay = 0.05f});
        }
    });
}

Sound suspense_sound() {
    return synthesise({.seconds = 1.5f, .level = 0.6f}, [](Wave& wave) {
        for (int step = 0; step < 11; ++step) {
            // Runs from 0 to 10/11, so the last pluck falls at about 0.77 s with a gain near 0.86,
            // just before the reveal's flash is full.
            const float way = static_cast<float>(step) / 11;
            wave.pluck({.at = 0.85f * way,
                        .hz = pentatonic(step),
                        .gain = 0.5f + 0.4f * way,
                        .decay = 0.6f,
                        .brightness = 0.2f});
        }
        wave.hiss({.hz = 1500, .to_hz = 7000, .resonance = 3, .gain = 0.12f, .attack = 0.8f, .decay = 0.3f});
        wave.room(0.45f, 1);
    });
}

Sound lucky_sound() {
    return synthesise({.seconds = 1.4f, .level = 0.85f}, [](Wave& wave) {
        // The counter goes up by one per bell and is scaled afterwards, giving strikes at 0, 0.06
        // and 0.12 s.
        for (float at = 0; const int step : {8, 10, 12})
            wave.strike({.at = at++ * 0.06f,
                         .hz = pentatonic(step),
                         .modes = modes::bell,
                         .decay = 1.1f,
                         .brightness = 0.25f});
        wave.room(0.4f, 1);
    });
}

Sound unlucky_sound() {
    return synthesise({.seconds = 0.9f, .level = 0.7f}, [](Wave& wave) {
        wave.hiss({.hz = 1200,
                   .to_hz = 250,
                   .filter = Filter::LowPass,
                   .gain = 0.4f,
                   .attack = 0.01f,
                   .decay = 0.4f});
        // The pitch slides down three steps of the scale, to below its zero step, hence the
        // negative argument.
        wave.tone({.hz = pentatonic(1),
                   .to_hz = pentatonic(-2),
                   .glide = 0.4f,
                   .attack = 0.01f,
                   .decay = 0.7f,
                   .overtones = {0.3f, 0.1f}});
        wave.room(0.3f, 0.7f);
    });
}

}  // namespace games::luckfinder
