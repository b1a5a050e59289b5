/*
 * Synthesises the crash and the throwing sound for each of the two dish games. The crashes share
 * one length and one helper for the falling pieces, and differ in pitch, ring and number of
 * pieces. Sounds come in several takes, which differ through random draws or the take's number.
 */
#include "games/presstoys/dishes/sounds.hpp"

namespace games::dishes {
namespace {

// Ends before the pieces start to shrink at 0.8 seconds.
constexpr SoundDef crash{.seconds = 0.72f, .takes = 4};

/// Pieces that land one after another, ever smaller and fainter.
void add_falling_pieces(Wave& wave, int count, float lowest_hz, const std::vector<float>& ring, float decay) {
    for (int i = 0; i < count; ++i) {
        // The power crowds the pieces towards the start: a draw of 0.5 gives 0.29, so that piece
        // lands at 0.15 seconds with its gain cut to 0.78. The latest lands at 0.49 seconds, 1.4
        // times higher and at a quarter of the gain.
        const float lateness = std::pow(wave.random.fraction(), 1.8f);
        wave.strike({.at = 0.01f + 0.48f * lateness,
                     .hz = lowest_hz * wave.random.between(1, 2.3f) * (1 + 0.4f * lateness),
                     .modes = ring,
                     .gain = wave.vary(0.42f, 0.4f) * (1 - 0.75f * lateness),
                     .decay = wave.vary(decay, 0.4f)});
    }
}

}  // namespace

Sound china_crash() {
    return synthesise(crash, [](Wave& wave) {
        wave.tone({.hz = 190, .to_hz = 85, .glide = 0.03f, .gain = 0.8f, .decay = 0.1f});
        wave.strike(
            {.hz = wave.vary(820, 0.15f), .modes = modes::ceramic, .decay = 0.16f, .brightness = 0.8f});
        wave.hiss({.hz = 3000, .to_hz = 1800, .resonance = 0.5f, .decay = 0.1f});
        // Pitches run from 1250 up to 1250 * 2.3 * 1.4 = 4025 Hz at most.
        add_falling_pieces(wave, 18, 1250, modes::ceramic, 0.08f);
        wave.grains({.seconds = 0.45f, .count = 50, .low_hz = 2000, .high_hz = 7000, .gain = 0.25f});
        wave.room(0.2f, 0.3f);
    });
}

Sound glass_crash() {
    return synthesise(crash, [](Wave& wave) {
        wave.tone({.hz = wave.vary(520, 0.1f), .to_hz = 240, .glide = 0.02f, .gain = 0.9f, .decay = 0.08f});
        wave.hiss({.hz = 5200, .to_hz = 7500, .resonance = 0.6f, .gain = 0.8f, .decay = 0.25f});
        // More pieces than china has, pitched higher and ringing about twice as long.
        add_falling_pieces(wave, 26, 2300, modes::glass, 0.17f);
        wave.grains({.seconds = 0.5f,
                     .count = 70,
                     .low_hz = 4500,
                     .high_hz = 10000,
                     .decay = 0.03f,
                     .gain = 0.14f,
                     .chirp = 1});
        wave.room(0.25f, 0.35f);
    });
}

Sound whoosh_sound() {
    return synthesise({.seconds = 0.35f, .takes = 3, .level = 0.4f}, [](Wave& wave) {
        wave.hiss(
            {.hz = wave.vary(1500, 0.2f), .to_hz = 450, .resonance = 1.6f, .attack = 0.04f, .decay = 0.3f});
    });
}

Sound hoot_sound() {
    return synthesise({.seconds = 0.4f, .takes = 4, .level = 0.35f}, [](Wave& wave) {
        wave.hiss({.hz = 1300, .to_hz = 600, .resonance = 1.4f, .attack = 0.03f, .decay = 0.28f});
        // The note depends on the take, so repeated throws can sound different notes.
        wave.tone({.hz = pentatonic(wave.take + 1),
                   .gain = 0.3f,
                   .attack = 0.05f,
                   .decay = 0.32f,
                   .overtones = {0, 0.1f}});
    });
}

}  // namespace games::dishes
