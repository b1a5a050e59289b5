/*
 * Makes the pops of both scenes and the fizz of the bath. A pop is a very short attack with a
 * falling or rising tone, followed by fine grains and a little room. The bath is a quiet loop of
 * grains over a steady hiss.
 */
#include "games/presstoys/soapbubbles/sounds.hpp"

namespace games::soapbubbles {

Sound plip_sound() {
    return synthesise({.seconds = 0.3f, .takes = 7}, [](Wave& wave) {
        // Each take has its own step of the scale, so a run of pops sounds like notes that belong
        // together.
        const float hz = pentatonic(5 + wave.take);
        // The pitch sweeps up by more than an octave around the note: for 1000 Hz it goes from 700
        // to 1500.
        wave.tone({.hz = hz * 0.7f, .to_hz = hz * 1.5f, .glide = 0.03f, .attack = 0.001f, .decay = 0.11f});
        wave.hiss({.hz = 3800, .gain = 0.25f, .decay = 0.008f});
        wave.grains({.at = 0.02f,
                     .seconds = 0.14f,
                     .count = 8,
                     .low_hz = 2500,
                     .high_hz = 6000,
                     .gain = 0.08f,
                     .chirp = 1.5f});
        wave.room(0.3f, 0.25f);
    });
}

Sound bath_sound() {
    return synthesise({.seconds = 5, .loops = true, .level = 0.14f}, [](Wave& wave) {
        // About 100 tiny high grains a second make the fizz, and the next layer adds some five
        // low, longer ones a second as separate blips.
        wave.grains({.seconds = 5,
                     .count = 500,
                     .low_hz = 3500,
                     .high_hz = 9000,
                     .decay = 0.005f,
                     .gain = 0.15f,
                     .thinning = 1});
        wave.grains({.seconds = 5,
                     .count = 26,
                     .low_hz = 280,
                     .high_hz = 850,
                     .decay = 0.1f,
                     .thinning = 1,
                     .chirp = 1.5f});
        wave.steady_hiss({.hz = 350, .filter = Filter::LowPass, .gain = 0.08f});
    });
}

Sound bang_sound() {
    return synthesise({.seconds = 0.42f, .takes = 6}, [](Wave& wave) {
        wave.hiss({.hz = wave.vary(1700, 0.25f),
                   .to_hz = 600,
                   .resonance = 0.6f,
                   .attack = 0.0003f,
                   .decay = 0.07f});
        wave.tone(
            {.hz = wave.vary(380, 0.2f), .to_hz = 110, .glide = 0.025f, .attack = 0.0005f, .decay = 0.13f});
        // The torn rubber flaps.
        wave.tone({.at = 0.02f,
                   .hz = wave.vary(700, 0.2f),
                   .to_hz = 300,
                   .gain = 0.14f,
                   .decay = 0.12f,
                   .overtones = {0.6f, 0.4f},
                   .vibrato = 0.2f,
                   .vibrato_hz = 55});
        // Starts after the crack itself and runs to 0.36 s, so the scraps are heard on their own
        // within the 0.42 s of the sound.
        wave.grains({.at = 0.06f,
                     .seconds = 0.3f,
                     .count = 22,
                     .low_hz = 3500,
                     .high_hz = 8000,
                     .decay = 0.008f,
                     .gain = 0.07f});
        wave.room(0.15f, 0.3f);
    });
}

}  // namespace games::soapbubbles
