/*
 * Synthesises the sounds for breathing in and out, and a short drop that rises in pitch. Each
 * function hands synthesise a recipe, and the layers written into the wave add up to the sound.
 */
#include "games/presstoys/breathe/sounds.hpp"

namespace games::breathe {

Sound breath_sound(bool is_inhale, float seconds) {
    return synthesise({.seconds = seconds + 1.5f, .level = 0.8f}, [=](Wave& wave) {
        // An inhale peaks late and an exhale early: for 4 seconds the swell lasts 3 or 1, and the
        // decays below come to 2 or 6.
        const float pitch = pentatonic(is_inhale ? 3 : 0), swell = seconds * (is_inhale ? 0.75f : 0.25f);
        // Two strikes 0.4% apart beat slowly against each other, about 1.6 times a second at 400
        // Hz.
        for (const float detune : {1.0f, 1.004f}) {
            wave.strike({.hz = pitch * detune,
                         .modes = modes::bell,
                         .gain = 0.3f,
                         .decay = seconds + 1,
                         .brightness = 0.22f});
        }
        wave.hiss({.hz = is_inhale ? 420.0f : 1000,
                   .to_hz = is_inhale ? 1300.0f : 300,
                   .resonance = 0.9f,
                   .gain = 0.3f,
                   .attack = swell,
                   .decay = 2 * (seconds - swell)});
        for (const float ratio : {0.5f, 0.75f}) {
            wave.tone({.hz = pitch * ratio,
                       .gain = 0.14f,
                       .attack = swell,
                       .decay = 2 * (seconds - swell),
                       .overtones = {0.25f}});
        }
        wave.room(0.4f, 1.6f);
    });
}

Sound droplet_sound() {
    return synthesise({.seconds = 0.9f, .takes = 4, .level = 0.5f}, [](Wave& wave) {
        // The take number shifts the note, so the takes differ in pitch.
        const float pitch = pentatonic(7 + wave.take);
        wave.tone({.hz = pitch * 0.55f, .to_hz = pitch, .glide = 0.04f, .decay = 0.2f});
        wave.room(0.5f, 0.9f);
    });
}

}  // namespace games::breathe
