/*
 * Describes the kit's two short sounds as recipes of strikes, tones and noise, which shared_sound
 * turns into a Sound under a name.
 */
#include "shell/kit/kit.hpp"

namespace shell::kit {

Sound tap_sound() {
    return shared_sound("kit tap", {.seconds = 0.16f, .takes = 3, .level = 0.55f}, [](Wave& wave) {
        wave.strike(
            {.hz = wave.vary(760, 0.04f), .modes = modes::marimba, .decay = 0.11f, .brightness = 0.3f});
        // A tone dropping an octave gives the tap its body, and the very brief hiss adds the
        // click.
        wave.tone({.hz = 420, .to_hz = 210, .glide = 0.03f, .gain = 0.6f, .decay = 0.06f});
        wave.hiss({.hz = 3200, .gain = 0.2f, .decay = 0.008f});
    });
}

Sound swipe_sound() {
    return shared_sound("kit swipe", {.seconds = 0.4f, .takes = 2, .level = 0.4f}, [](Wave& wave) {
        // The noise climbs two octaves, from about 600 to 2400 Hz, and swells for 0.1 seconds, so
        // it sounds like a sweep and not a hit.
        wave.hiss(
            {.hz = wave.vary(600, 0.1f), .to_hz = 2400, .resonance = 1.4f, .attack = 0.1f, .decay = 0.28f});
    });
}

}  // namespace shell::kit
