/*
 * Builds the engine loops and cutting sounds by layering tones, hisses and short strikes on a
 * wave. Both loops take their pitched part from engine_note, add hiss and end with a low-pass
 * filter, while the cutting sounds are short one-shots of grains and hiss in four takes. The loops
 * must join at the seam, so length and pitch have to be changed together.
 */
#include "games/cuttoys/harvester/sounds.hpp"

namespace games::harvester {
namespace {

/// An engine note: a pulse of harmonics at `hz`, a whole number of cycles in the loop.
void engine_note(Wave& wave, float hz, float gain, std::initializer_list<float> harmonics) {
    // Rounding to whole cycles makes the end of the loop meet its start: 45.7 Hz over 2 seconds is
    // 91.4 cycles, which becomes 91, or 45.5 Hz.
    const float cycles = std::round(hz * wave.seconds());
    const float base = cycles / wave.seconds();
    wave.add([=](float t) {
        float sum = 0, n = 1;
        for (const float strength : harmonics) {
            sum += strength * std::sin(tau * base * n * t);
            ++n;
        }
        // Firing strokes, four to a turn.
        const float stroke = 0.75f + 0.25f * std::sin(tau * base * 0.5f * t);
        // The stroke swings between 0.5 and 1 at half the base pitch, so it closes with the loop
        // when cycles is even, as 92 and 184 are.
        return gain * sum * stroke;
    });
}

}  // namespace

Sound combine_sound() {
    // Sixteen strikes 0.125 seconds apart end at 1.875, which leaves the same gap across the seam
    // of the 2 second loop.
    return synthesise({.seconds = 2, .loops = true, .level = 0.36f}, [](Wave& wave) {
        engine_note(wave, 46, 0.5f, {1, 0.6f, 0.35f, 0.2f, 0.12f});
        wave.steady_hiss({.hz = 260, .filter = Filter::LowPass, .gain = 0.35f});
        wave.steady_hiss({.hz = 1800, .resonance = 1.2f, .gain = 0.06f});
        // The reel's bats and the knife's chatter.
        for (int i = 0; i < 16; ++i)
            wave.strike({.at = 0.125f * static_cast<float>(i),
                         .hz = wave.vary(900, 0.1f),
                         .modes = modes::tin,
                         .gain = 0.05f,
                         .decay = 0.05f});
        wave.filter(Filter::LowPass, 3000);
    });
}

Sound mower_sound() {
    return synthesise({.seconds = 2, .loops = true, .level = 0.32f}, [](Wave& wave) {
        engine_note(wave, 92, 0.45f, {1, 0.75f, 0.5f, 0.35f, 0.25f, 0.15f});
        wave.steady_hiss({.hz = 700, .resonance = 0.9f, .gain = 0.16f});
        wave.steady_hiss({.hz = 3600, .resonance = 1.5f, .gain = 0.04f});
        wave.filter(Filter::LowPass, 4200);
    });
}

Sound crop_sound() {
    return synthesise({.seconds = 0.22f, .takes = 4, .level = 0.35f}, [](Wave& wave) {
        wave.grains(
            {.seconds = 0.14f, .count = 22, .low_hz = 1500, .high_hz = 5200, .decay = 0.01f, .gain = 0.7f});
        wave.hiss(
            {.hz = wave.vary(2400, 0.2f), .to_hz = 1200, .gain = 0.35f, .attack = 0.01f, .decay = 0.12f});
    });
}

Sound grass_sound() {
    return synthesise({.seconds = 0.2f, .takes = 4, .level = 0.3f}, [](Wave& wave) {
        wave.grains(
            {.seconds = 0.12f, .count = 30, .low_hz = 2500, .high_hz = 7500, .decay = 0.006f, .gain = 0.6f});
        wave.hiss({.hz = wave.vary(5200, 0.2f), .gain = 0.2f, .attack = 0.01f, .decay = 0.08f});
    });
}

}  // namespace games::harvester
