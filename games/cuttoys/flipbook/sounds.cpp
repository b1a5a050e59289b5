/*
 * Synthesises a page turn from a rising hiss, a burst of short grains and a low closing hiss, with
 * a little room over all three.
 */
#include "games/cuttoys/flipbook/sounds.hpp"

namespace games::flipbook {

Sound rustle_sound(int kind) {
    // Kinds 0, 1 and 2 weigh 1, 1.18 and 1.36. Dividing by the weight deepens the rush and
    // flutter: the rush ends at 3800 Hz for kind 0 and about 2794 for kind 2.
    const float weight = 1 + 0.18f * static_cast<float>(kind);
    return synthesise({.seconds = 0.6f, .takes = 3}, [weight](Wave& wave) {
        wave.hiss({.hz = wave.vary(900, 0.15f) / weight,
                   .to_hz = 3800 / weight,
                   .resonance = 0.45f,
                   .gain = 0.7f,
                   .attack = 0.08f,
                   .decay = 0.35f});
        wave.grains({.at = 0.04f,
                     .seconds = 0.3f,
                     .count = 45,
                     .low_hz = 1800 / weight,
                     .high_hz = 7000 / weight,
                     .decay = 0.007f,
                     .gain = 0.5f,
                     .thinning = 1.2f});
        // The sheet settling onto the others.
        wave.hiss({.at = 0.3f,
                   .hz = 600,
                   .to_hz = 300,
                   .resonance = 0.5f,
                   .gain = 0.35f,
                   .attack = 0.01f,
                   .decay = 0.12f});
        wave.room(0.12f, 0.3f);
    });
}

}  // namespace games::flipbook
