/*
 * Synthesises nine short instrument phrases for the memory game, a counterpart to the bird songs.
 * Struck and plucked instruments use strike and pluck and let their notes ring into each other;
 * winds and strings use held tones with overtones, some with vibrato or a layer of breath or bow
 * noise. Pitches come from note, counted in semitones, or from pentatonic, counted in steps of the
 * scale. The list that is returned identifies an instrument by position alone.
 */
#include "games/boardpuzzles/memory/sounds.hpp"

namespace games::memory {
namespace {

Sound piano() {
    return synthesise({.seconds = 1.8f}, [](Wave& wave) {
        // A broken major chord up to the octave. The notes start 0.16 s apart but decay over 1.3
        // s, so they build up into the full chord.
        for (float at = 0; const float semitones : {0.f, 4.f, 7.f, 12.f}) {
            // The upper modes, 4.02 and 5.03, lie slightly above whole multiples, as the partials
            // of a stiff piano string do.
            wave.strike({.at = at,
                         .hz = note(semitones),
                         .modes = {1, 2, 3, 4.02f, 5.03f},
                         .gain = 0.7f,
                         .decay = 1.3f,
                         .brightness = 0.45f});
            at += 0.16f;
        }
        wave.room(0.35f, 1);
    });
}

Sound guitar() {
    return synthesise({.seconds = 1.8f}, [](Wave& wave) {
        // Six strings, 35 ms apart, are close enough to be heard as one strum: the last is plucked
        // 0.175 s after the first.
        for (float at = 0; const float semitones : {-12.f, -5.f, 0.f, 4.f, 7.f, 12.f}) {
            wave.pluck({.at = at, .hz = note(semitones), .gain = 0.6f, .decay = 1.6f, .brightness = 0.55f});
            at += 0.035f;
        }
        wave.room(0.25f, 0.7f);
    });
}

Sound drum() {
    return synthesise({.seconds = 1.2f}, [](Wave& wave) {
        // Start and strength of each beat: strong, two light ones close together, strong.
        for (const auto [at, gain] : {std::pair{0.f, 1.f}, {0.22f, 0.6f}, {0.33f, 0.6f}, {0.55f, 1.f}}) {
            wave.tone({.at = at, .hz = 150, .to_hz = 70, .glide = 0.08f, .gain = gain, .decay = 0.35f});
            // The slap of the stick scales with the beat, so a light beat of 0.6 gets noise at
            // 0.15 and keeps the same balance as a strong one.
            wave.hiss(
                {.at = at, .hz = 2400, .filter = Filter::BandPass, .gain = 0.25f * gain, .decay = 0.08f});
        }
        wave.room(0.3f, 0.6f);
    });
}

Sound trumpet() {
    return synthesise({.seconds = 1.6f}, [](Wave& wave) {
        // Two short notes on the fifth, then a long one on the octave, like the start of a
        // fanfare.
        for (const auto [at, semitones, length] :
             {std::tuple{0.f, 7.f, 0.12f}, {0.18f, 7.f, 0.12f}, {0.36f, 12.f, 0.55f}}) {
            // The tone starts 2 % flat and slides up to pitch within 0.03 s. The vibrato depends
            // on the start time: of 0, 0.18 and 0.36 s the last alone passes 0.3, so just the long
            // note wavers. Moving the notes means checking that limit.
            wave.tone({.at = at,
                       .hz = note(semitones) * 0.98f,
                       .to_hz = note(semitones),
                       .glide = 0.03f,
                       .gain = 0.5f,
                       .attack = 0.03f,
                       .hold = length,
                       .decay = 0.15f,
                       .overtones = {0.9f, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f},
                       .vibrato = at > 0.3f ? 0.008f : 0,
                       .vibrato_hz = 5});
        }
        // Takes the edge off the six strong overtones before the room is added.
        wave.filter(Filter::LowPass, 4500);
        wave.room(0.3f, 0.8f);
    });
}

Sound violin() {
    return synthesise({.seconds = 1.8f}, [](Wave& wave) {
        // The first note is still held at 0.55 s, when the second begins, so the two join without
        // a gap.
        for (const auto [at, semitones, length] : {std::tuple{0.f, 7.f, 0.45f}, {0.55f, 12.f, 0.7f}}) {
            wave.tone({.at = at,
                       .hz = note(semitones),
                       .gain = 0.45f,
                       .attack = 0.15f,
                       .hold = length,
                       .decay = 0.3f,
                       .overtones = {0.7f, 0.55f, 0.4f, 0.3f, 0.22f, 0.15f},
                       .vibrato = 0.01f,
                       .vibrato_hz = 5.5f});
            // A little noise for the scrape of the bow, with the same start and hold as the note
            // it belongs to.
            wave.hiss({.at = at,
                       .hz = 3000,
                       .resonance = 1.5f,
                       .gain = 0.03f,
                       .attack = 0.1f,
                       .hold = length,
                       .decay = 0.2f});
        }
        wave.room(0.45f, 1.1f);
    });
}

Sound xylophone() {
    return synthesise({.seconds = 1.5f}, [](Wave& wave) {
        // Steps 5 to 10 of a five-note scale, so the run climbs exactly one octave and ends at
        // 0.55 s.
        for (int step = 0; step < 6; ++step)
            wave.strike({.at = step * 0.11f,
                         .hz = pentatonic(5 + step),
                         .modes = modes::marimba,
                         .gain = 0.7f,
                         .decay = 0.5f,
                         .brightness = 0.35f});
        wave.room(0.3f, 0.7f);
    });
}

Sound bell() {
    return synthesise({.seconds = 2.2f}, [](Wave& wave) {
        // The second stroke lands while the first, with its decay of 1.6 s, is still ringing.
        for (const float at : {0.0f, 0.5f})
            wave.strike({.at = at,
                         .hz = note(19),
                         .modes = modes::bell,
                         .gain = 0.7f,
                         .decay = 1.6f,
                         .brightness = 0.5f});
        wave.room(0.4f, 1.2f);
    });
}

Sound harp() {
    return synthesise({.seconds = 2}, [](Wave& wave) {
        // Ten steps, two octaves less one note, are swept in 0.54 s. The long decay keeps the
        // early strings sounding under the late ones.
        for (int step = 0; step < 10; ++step)
            wave.pluck({.at = step * 0.06f,
                        .hz = pentatonic(step),
                        .gain = 0.5f,
                        .decay = 1.8f,
                        .brightness = 0.3f});
        wave.room(0.45f, 1.2f);
    });
}

Sound flute() {
    return synthesise({.seconds = 1.8f}, [](Wave& wave) {
        // The middle value is a whole scale step, not a frequency: up two steps, then back down
        // one to the long last note.
        for (const auto [at, step, length] :
             {std::tuple{0.f, 10, 0.25f}, {0.32f, 12, 0.25f}, {0.64f, 11, 0.65f}}) {
            // As with the trumpet, the start time picks the note that gets vibrato: the last, at
            // 0.64 s, is the one past 0.5.
            wave.tone({.at = at,
                       .hz = pentatonic(step),
                       .gain = 0.5f,
                       .attack = 0.06f,
                       .hold = length,
                       .decay = 0.2f,
                       .overtones = {0.15f, 0.05f},
                       .vibrato = at > 0.5f ? 0.01f : 0,
                       .vibrato_hz = 5});
            // Breath noise centred an octave above the note, so it follows the melody.
            wave.hiss({.at = at,
                       .hz = pentatonic(step) * 2,
                       .resonance = 2,
                       .gain = 0.06f,
                       .attack = 0.05f,
                       .hold = length,
                       .decay = 0.2f});
        }
        wave.room(0.4f, 1);
    });
}

}  // namespace

// The order must agree with the pictures these sounds are paired with, and the count with
// MemoryCardManager::pairs, since the lookup is by picture number.
std::vector<Sound> instrument_sounds() {
    return {piano(), guitar(), drum(), trumpet(), violin(), xylophone(), bell(), harp(), flute()};
}

}  // namespace games::memory
