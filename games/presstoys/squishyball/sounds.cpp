/*
 * Synthesises the toy's sounds from grains, hisses, tones and knocks. The three loops are layers
 * that the manager switches on one by one and lets sound together, so their levels are balanced
 * against each other. The squish, slurp and notch are short single sounds whose pitches are varied
 * inside the functions that fill the wave.
 */
#include "games/presstoys/squishyball/sounds.hpp"

namespace games::squishyball {
namespace {

// A whole number of seconds, so that the one-second swells of the rubber layer join up where the
// loop repeats.
constexpr float loop_seconds = 2;

void gel(Wave& wave) {
    wave.grains({.seconds = loop_seconds,
                 .count = 46,
                 .low_hz = 130,
                 .high_hz = 380,
                 .decay = 0.09f,
                 .thinning = 1,
                 .chirp = 1.6f});
    wave.steady_hiss({.hz = 420, .filter = Filter::LowPass, .gain = 0.12f});
}

// Two sets of grains: 35 a second that are lower and longer, and 60 a second that are higher and
// much shorter.
void air(Wave& wave) {
    wave.grains({.seconds = loop_seconds,
                 .count = 70,
                 .low_hz = 600,
                 .high_hz = 2200,
                 .decay = 0.02f,
                 .thinning = 1,
                 .chirp = 1.4f});
    wave.grains({.seconds = loop_seconds,
                 .count = 120,
                 .low_hz = 1500,
                 .high_hz = 5000,
                 .decay = 0.006f,
                 .gain = 0.3f,
                 .thinning = 1});
}

// Before variation the gap between knocks runs from 0.032 s at a quarter of each second to 0.012 s
// at three quarters. It must stay above zero, or the loop would not end.
void rubber(Wave& wave) {
    // Sticking and slipping: a run of tiny knocks that speeds up and slows down.
    for (float at = 0; at < loop_seconds; at += wave.vary(0.022f + 0.01f * std::sin(tau * at), 0.2f)) {
        // It is 1 at the start of each second and 0 halfway, so the knocks go from 470 Hz at their
        // loudest to 330 Hz at silence.
        const float swell = 0.5f + 0.5f * std::cos(tau * at);
        wave.strike(
            {.at = at, .hz = 330 + 140 * swell, .modes = modes::plastic, .gain = swell, .decay = 0.025f});
    }
}

}  // namespace

// The scene numbers its voices in this order, so the air layer becomes Squeeze1.
std::vector<Sound> squeeze_loops() {
    return {synthesise({.seconds = loop_seconds, .loops = true, .level = 0.42f}, gel),
            synthesise({.seconds = loop_seconds, .loops = true, .level = 0.22f}, air),
            synthesise({.seconds = loop_seconds, .loops = true, .level = 0.14f}, rubber)};
}

Sound squish_sound() {
    return synthesise({.seconds = 0.35f, .takes = 5, .level = 0.8f}, [](Wave& wave) {
        wave.tone(
            {.hz = wave.vary(150, 0.2f), .to_hz = 330, .glide = 0.12f, .attack = 0.008f, .decay = 0.2f});
        wave.hiss({.hz = 500,
                   .to_hz = wave.vary(1700, 0.25f),
                   .resonance = 4,
                   .gain = 0.5f,
                   .attack = 0.02f,
                   .decay = 0.2f});
        wave.grains({.seconds = 0.2f,
                     .count = 12,
                     .low_hz = 350,
                     .high_hz = 1200,
                     .decay = 0.04f,
                     .gain = 0.6f,
                     .chirp = 1.7f});
    });
}

// The squish turned round: the hiss falls instead of rising, and a wavering tone slides down from
// 0.1 s on.
Sound slurp_sound() {
    return synthesise({.seconds = 0.35f, .takes = 4, .level = 0.7f}, [](Wave& wave) {
        wave.hiss({.hz = wave.vary(1600, 0.2f),
                   .to_hz = 380,
                   .resonance = 4,
                   .gain = 0.5f,
                   .attack = 0.01f,
                   .decay = 0.18f});
        wave.grains({.seconds = 0.14f,
                     .count = 8,
                     .low_hz = 400,
                     .high_hz = 1100,
                     .decay = 0.03f,
                     .gain = 0.5f,
                     .chirp = 0.6f});
        wave.tone({.at = 0.1f,
                   .hz = wave.vary(300, 0.15f),
                   .to_hz = 120,
                   .decay = 0.18f,
                   .vibrato = 0.08f,
                   .vibrato_hz = 22});
    });
}

// Kept very short, since a fast turn can play it in several frames running.
Sound notch_sound() {
    return synthesise({.seconds = 0.06f, .takes = 3, .level = 0.35f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(1100, 0.08f), .modes = modes::plastic, .decay = 0.03f});
    });
}

}  // namespace games::squishyball
