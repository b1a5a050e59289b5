/*
 * Composes sounds note by note from pentatonic steps, so that overlapping notes stay in one scale.
 * Both pieces write their strikes and tones into a wave at explicit start times and add the room
 * effect last, over everything written before it.
 */
#include "games/common/sounds.hpp"

namespace games::sounds {

Sound fanfare() {
    return shared_sound("fanfare", {.seconds = 1.7f, .level = 0.8f}, [](Wave& wave) {
        // The five notes start 0.085 s apart, the last at 0.34 s, just after the grains set in at
        // 0.3 s.
        for (float at = 0; const int step : {5, 7, 8, 10, 12}) {
            wave.strike({.at = at,
                         .hz = pentatonic(step),
                         .modes = modes::marimba,
                         .decay = 0.9f,
                         .brightness = 0.22f});
            wave.strike({.at = at,
                         .hz = pentatonic(step + 5),
                         .modes = modes::bell,
                         .gain = 0.14f,
                         .decay = 1.1f,
                         .brightness = 0.2f});
            at += 0.085f;
        }
        wave.grains({.at = 0.3f,
                     .seconds = 0.8f,
                     .count = 16,
                     .low_hz = 3500,
                     .high_hz = 7500,
                     .decay = 0.2f,
                     .gain = 0.07f,
                     .chirp = 1});
        wave.room(0.35f, 1);
    });
}

Sound calm_music(int tune, float key) {
    // Four bars of eight 0.75 s beats make 24 s. The list of roots below must hold one root for
    // each bar, or the notes no longer fit the length.
    constexpr float beat = 0.75f;
    constexpr int beats_per_bar = 8, bars = 4;
    return synthesise(
        {.seconds = beat * beats_per_bar * bars, .loops = true, .level = 0.38f}, [tune, key](Wave& wave) {
            // Seeded by the tune alone, so a tune comes out the same each time and the key only
            // transposes it. Adding, removing or reordering a random draw changes the notes that
            // follow it.
            Random random(static_cast<std::uint64_t>(tune));
            // A key of 12 doubles the frequency and -12 halves it.
            const auto pitch = [key](int step) { return pentatonic(step) * std::exp2(key / 12); };
            int melody = 5;
            for (int bar = 0; const int root : {-5, -6, -4, -7}) {
                const float start = beat * static_cast<float>(beats_per_bar * bar++);
                for (const int step : {root, root + 3, root + 7}) {
                    wave.tone({.at = start,
                               .hz = pitch(step),
                               .gain = 0.16f,
                               .attack = 1.8f,
                               .hold = 3,
                               .decay = 5,
                               .overtones = {0.2f}});
                }
                for (float count = 0; count < beats_per_bar; ++count) {
                    // The first beat of a bar is always struck; each later one is left out with a
                    // chance of 0.35.
                    if (count > 0 && random.chance(0.35f)) continue;
                    // The melody walks at most two steps from its last note and carries over from
                    // bar to bar. The clamp keeps it in 2 to 10: from 10, a step of 2 stays at 10.
                    melody = std::clamp(melody + random.pick(std::array{-2, -1, -1, 1, 1, 2}), 2, 10);
                    wave.strike({.at = start + count * beat,
                                 .hz = pitch(melody),
                                 .modes = {1, 2, 3.99f},
                                 .gain = random.between(0.3f, 0.5f),
                                 .decay = 2.6f,
                                 .brightness = 0.18f});
                }
            }
            wave.room(0.5f, 2.2f);
        });
}

}  // namespace games::sounds
