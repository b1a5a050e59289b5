/*
 * Synthesises the game's sounds in code. The turn, scramble and reset sounds are built from the
 * same click, placed at different times and strengths, and end with some room echo; the orbit
 * sound is noise alone. Where a sound has several takes, pitches and times vary at random, so that
 * repeats do not sound alike.
 */
#include "games/boardpuzzles/twistycube/sounds.hpp"

namespace games::twistycube {
namespace {

/// One detent of a layer: a bright tick on a short plastic body.
void add_click(Wave& wave, float at, float gain) {
    // A very short burst of noise gives the click its sharp edge, at half the click's strength.
    wave.hiss(
        {.at = at, .hz = wave.vary(5200, 0.1f), .resonance = 1.4f, .gain = gain * 0.5f, .decay = 0.016f});
    wave.strike({.at = at,
                 .hz = wave.vary(1750, 0.06f),
                 .modes = modes::plastic,
                 .gain = gain,
                 .decay = 0.07f,
                 .brightness = 0.55f});
    // The duller knock follows 2 ms later and much softer, adding body beneath the tick.
    wave.strike({.at = at + 0.002f,
                 .hz = wave.vary(420, 0.05f),
                 .modes = modes::wood,
                 .gain = gain * 0.35f,
                 .decay = 0.03f});
}

}  // namespace

// The sound played most often in a row during play, with five takes to vary it.
Sound turn_sound() {
    return synthesise({.seconds = 0.28f, .takes = 5, .level = 1.5f}, [](Wave& wave) {
        // The slide of the layer, then the snap as it seats.
        wave.hiss(
            {.hz = 2600, .to_hz = 3600, .resonance = 0.6f, .gain = 0.12f, .attack = 0.03f, .decay = 0.12f});
        add_click(wave, 0.004f, 0.45f);
        // The loud click of the layer seating falls near 0.085 s, between a softer one at the
        // start and the rattle at 0.1 s.
        add_click(wave, wave.vary(0.085f, 0.1f), 1);
        add_click(wave, 0.1f, 0.3f);
        wave.room(0.08f, 0.15f);
    });
}

Sound scramble_sound() {
    return synthesise({.seconds = 0.75f, .takes = 2, .level = 0.8f}, [](Wave& wave) {
        for (int turn = 0; turn < 14; ++turn) {
            // Clicks come 30 ms apart and are shifted by at most 15 ms, so they sound uneven but
            // keep their order. The last starts by 0.405 s, leaving the rest of the 0.75 s to die
            // away.
            const float at = 0.03f * static_cast<float>(turn) + wave.random.between(0, 0.015f);
            // The strength falls as the scramble goes on: the last click, turn 13, is scaled by 1
            // - 0.39 = 0.61.
            add_click(wave, at, wave.random.between(0.45f, 1) * (1 - 0.03f * static_cast<float>(turn)));
        }
        wave.room(0.1f, 0.2f);
    });
}

Sound reset_sound() {
    return synthesise({.seconds = 0.6f, .level = 0.75f}, [](Wave& wave) {
        wave.hiss(
            {.hz = 1500, .to_hz = 4200, .resonance = 0.5f, .gain = 0.25f, .attack = 0.1f, .decay = 0.15f});
        // Clicks follow each other every 45 ms and grow louder, 0.5, 0.65, 0.8 and on, building up
        // to the chime.
        for (float at = 0.12f, gain = 0.5f; at < 0.3f; at += 0.045f, gain += 0.15f) add_click(wave, at, gain);
        // The loop above stops before 0.3 s, so the glass note at 0.32 s comes after the last
        // click.
        wave.strike({.at = 0.32f,
                     .hz = pentatonic(10),
                     .modes = modes::glass,
                     .gain = 0.35f,
                     .decay = 0.35f,
                     .brightness = 0.25f});
        wave.room(0.15f, 0.3f);
    });
}

Sound orbit_sound() {
    // Only a band of noise rising from about 700 to 1500 Hz, with no strike, so it cannot be taken
    // for a layer's click.
    return synthesise({.seconds = 0.5f, .takes = 3, .level = 0.35f}, [](Wave& wave) {
        wave.hiss({.hz = wave.vary(700, 0.1f),
                   .to_hz = 1500,
                   .resonance = 0.5f,
                   .filter = Filter::BandPass,
                   .attack = 0.08f,
                   .hold = 0.05f,
                   .decay = 0.3f});
    });
}

}  // namespace games::twistycube
