/*
 * Synthesises the sounds of the penalty kick from tones, filtered noise, grains and struck modes,
 * with no recordings. Every maker hands a lambda to synthesise, which passes it the Wave to draw
 * on, and the varied pitches keep the takes of one sound from matching. The two crowd sounds share
 * the helper crowd, whose steady noise the cheer then shapes into a roar and the murmur leaves
 * level.
 */
#include "games/ballgames/penalty/sounds.hpp"

namespace games::penalty {
namespace {

/// Many voices at once: clouds of formant-filtered noise.
void crowd(Wave& wave, float seconds, float gain, float brightness) {
    // Brightness moves the three bands together, but their weight is chosen by the unscaled
    // frequency, so the 420 band keeps full gain: at a brightness of 1.15 it sounds at 483.
    for (const float hz : {420.0f, 780.0f, 1300.0f}) {
        wave.steady_hiss(
            {.hz = hz * brightness, .resonance = 2.2f, .gain = gain * (hz < 500 ? 1.0f : 0.55f)});
    }
    wave.grains({.seconds = seconds,
                 .count = static_cast<int>(seconds * 60),
                 .low_hz = 500 * brightness,
                 .high_hz = 1800 * brightness,
                 .decay = 0.06f,
                 .gain = gain * 0.25f});
}

}  // namespace

Sound kick_sound() {
    return synthesise({.seconds = 0.35f, .takes = 4}, [](Wave& wave) {
        wave.tone({.hz = wave.vary(120, 0.08f),
                   .to_hz = 48,
                   .glide = 0.05f,
                   .decay = 0.12f,
                   .overtones = {0.35f, 0.1f}});
        wave.hiss(
            {.hz = wave.vary(1700, 0.1f), .to_hz = 700, .resonance = 0.9f, .gain = 0.7f, .decay = 0.03f});
        wave.strike({.hz = wave.vary(260, 0.05f),
                     .modes = modes::wood,
                     .gain = 0.35f,
                     .decay = 0.06f,
                     .brightness = 0.4f});
        wave.room(0.2f, 0.5f);
    });
}

Sound shot_sound() {
    return synthesise({.seconds = 0.4f, .takes = 3}, [](Wave& wave) {
        wave.tone({.hz = wave.vary(150, 0.08f), .to_hz = 70, .glide = 0.04f, .decay = 0.1f});
        wave.hiss({.hz = 1200, .gain = 0.5f, .decay = 0.025f});
        wave.room(0.25f, 0.5f);
    });
}

Sound post_sound() {
    return synthesise({.seconds = 1.2f, .takes = 3, .level = 0.85f}, [](Wave& wave) {
        wave.strike({.hz = wave.vary(520, 0.04f), .modes = modes::tin, .decay = 0.9f, .brightness = 0.7f});
        wave.tone({.hz = 140, .to_hz = 80, .glide = 0.03f, .gain = 0.8f, .decay = 0.1f});
        wave.room(0.3f, 0.7f);
    });
}

Sound net_sound() {
    return synthesise({.seconds = 0.8f, .takes = 3, .level = 0.8f}, [](Wave& wave) {
        wave.hiss(
            {.hz = wave.vary(3200, 0.1f), .to_hz = 1300, .resonance = 1.1f, .attack = 0.02f, .decay = 0.28f});
        wave.grains({.seconds = 0.35f, .count = 40, .low_hz = 1500, .high_hz = 4800, .gain = 0.3f});
        wave.tone({.hz = 90, .to_hz = 60, .gain = 0.4f, .decay = 0.12f});
        wave.room(0.2f, 0.5f);
    });
}

Sound cheer_sound() {
    return synthesise({.seconds = 3.2f, .takes = 2, .level = 0.9f}, [](Wave& wave) {
        crowd(wave, 3.2f, 1, wave.vary(1.15f, 0.05f));
        // Whistles and shouts above the roar.
        for (float at = 0.15f; at < 2.4f; at += wave.vary(0.35f, 0.3f))
            wave.tone({.at = at,
                       .hz = wave.vary(1900, 0.15f),
                       .to_hz = wave.vary(2500, 0.1f),
                       .glide = 0.2f,
                       .gain = 0.08f,
                       .decay = 0.25f});
        // The hiss under the cheer is steady, so this envelope is what starts and ends the roar:
        // it rises over 0.25 seconds, holds until 1.8 and falls to nothing at 3.2, the length of
        // the sound. At 2.5 seconds it stands at one half.
        wave.shape([](float time) {
            return std::min(time / 0.25f, 1.0f) *
                   (time < 1.8f ? 1.0f : std::max(0.0f, 1 - (time - 1.8f) / 1.4f));
        });
        wave.filter(Filter::LowPass, 3800);
        wave.room(0.4f, 0.9f);
    });
}

Sound crowd_sound() {
    return synthesise({.seconds = 4, .loops = true, .level = 0.3f}, [](Wave& wave) {
        // The four seconds match the length of the sound, so the grains fill the whole loop. No
        // envelope follows, since a fade would be heard as a dip at each turn.
        crowd(wave, 4, 0.6f, 0.85f);
        wave.filter(Filter::LowPass, 1600);
    });
}

}  // namespace games::penalty
