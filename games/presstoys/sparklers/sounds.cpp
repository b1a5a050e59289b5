/*
 * Synthesises the toy's sounds from layers of short grains, filtered hiss and tones, with no
 * recordings. Lengths matter outside this code too: a blast is destroyed with its sound, so the
 * boom has to end within the shortest blast.
 */
#include "games/presstoys/sparklers/sounds.hpp"

namespace games::sparklers {

Sound match_sound() {
    return synthesise({.seconds = 0.3f, .takes = 3, .level = 0.63f}, [](Wave& wave) {
        wave.grains({.seconds = 0.07f, .count = 30, .low_hz = 1800, .high_hz = 6000, .decay = 0.006f});
        // The flare starts while the grains of the scratch are still going, so the two run
        // together as one stroke.
        wave.hiss({.at = 0.03f, .hz = 2600, .to_hz = 900, .gain = 0.5f, .attack = 0.03f, .decay = 0.22f});
    });
}

Sound crackle_sound() {
    return synthesise({.seconds = 2, .takes = 2, .loops = true, .level = 0.7f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 5200, .gain = 0.1f});
        // The grains span the full 2 seconds, so the loop has no silent stretch.
        wave.grains({.seconds = 2,
                     .count = 520,
                     .low_hz = 3000,
                     .high_hz = 9000,
                     .decay = 0.004f,
                     .gain = 0.5f,
                     .thinning = 1});
        wave.grains(
            {.seconds = 2, .count = 60, .low_hz = 1200, .high_hz = 3500, .decay = 0.009f, .thinning = 1});
    });
}

Sound boom_sound(bool crackles) {
    return synthesise({.seconds = 1.8f, .takes = 3}, [crackles](Wave& wave) {
        wave.tone(
            {.hz = wave.vary(190, 0.2f), .to_hz = 58, .glide = 0.05f, .decay = 0.5f, .overtones = {0.3f}});
        wave.hiss({.hz = 1500, .to_hz = 160, .filter = Filter::LowPass, .gain = 0.9f, .decay = 0.8f});
        wave.hiss({.at = 0.1f, .hz = 5000, .to_hz = 3000, .gain = 0.04f, .attack = 0.2f, .decay = 1.2f});
        // The crackle runs from 0.5 to 1.6 seconds, after the thump and inside the 1.8 seconds of
        // the sound.
        if (crackles)
            wave.grains({.at = 0.5f,
                         .seconds = 1.1f,
                         .count = 70,
                         .low_hz = 1500,
                         .high_hz = 6000,
                         .decay = 0.012f,
                         .gain = 0.35f,
                         .thinning = 1.4f});
        // Comes after the layers, crackle included, so that they share one echo.
        wave.room(0.35f, 1.1f);
    });
}

Sound night_sound() {
    return synthesise({.seconds = 6, .loops = true, .level = 0.1f}, [](Wave& wave) {
        wave.steady_hiss({.hz = 300, .filter = Filter::LowPass, .gain = 0.5f});
        for (int call = 0; call < 9; ++call) {
            // A call starts by 5.7 seconds and its third beat by 5.8, which leaves time to fade
            // before the loop restarts at 6. Its beats share one pitch, so they sound like one
            // cricket.
            const float at = wave.random.between(0, 5.7f), hz = wave.vary(4200, 0.08f);
            for (const float beat : {0.0f, 0.05f, 0.1f})
                wave.tone({.at = at + beat, .hz = hz, .gain = 0.2f, .attack = 0.01f, .decay = 0.05f});
        }
    });
}

}  // namespace games::sparklers
