/*
 * Synthesises the four sounds of each game from struck, toned and hissed waves. Both sets share
 * the lengths, takes and levels below and differ in pitch and material. Sounds that are heard
 * often vary their pitch, so that their takes differ.
 */
#include "games/presstoys/pills/sounds.hpp"

namespace games::pills {
namespace {

/// The lift is played at a quarter of its volume.
constexpr SoundDef lift{.seconds = 0.2f, .takes = 4, .level = 2}, drop{.seconds = 0.35f, .takes = 5};
// `pour` leaves its takes at the default, as it plays once for a board.
constexpr SoundDef knock{.seconds = 0.1f, .takes = 6, .level = 0.6f}, pour{.seconds = 0.7f, .level = 0.7f};

/// Ever quicker and fainter.
void add_bounces(Wave& wave, Strike hit, float gap) {
    for (int i = 0; i < 5; ++i) {
        wave.strike(hit);
        // The next strike comes a gap later, and the gap itself shrinks. From 0.07 the strikes
        // fall at 0, 0.07, 0.118, 0.150 and 0.172 seconds, with gains of 1, 0.55, 0.30, 0.17 and
        // 0.09.
        hit.at += gap;
        hit.hz = wave.vary(hit.hz, 0.05f);
        hit.gain *= 0.55f;
        gap *= 0.68f;
    }
}

void add_cascade(Wave& wave, const Strike& hit) {
    for (int i = 0; i < 36; ++i) {
        Strike one = hit;
        // The power crowds the strikes towards the start: half of them fall in the first 0.18
        // seconds.
        one.at = 0.5f * std::pow(wave.random.fraction(), 1.5f);
        one.hz = wave.vary(hit.hz, 0.35f);
        // The last possible strike, at 0.5 seconds, still has a gain of 0.2, so the gain never
        // reaches zero.
        one.gain = 1 - 1.6f * one.at;
        wave.strike(one);
    }
}

}  // namespace

// The list is in the order of the members of `Sounds`: lift, drop, knock, pour.
Sounds pill_sounds() {
    const Strike tick{.hz = 1700, .modes = modes::plastic, .decay = 0.03f};
    return {
        synthesise(lift,
                   [=](Wave& wave) {
                       wave.tone({.hz = wave.vary(420, 0.12f), .to_hz = 900, .glide = 0.04f, .decay = 0.1f});
                       wave.hiss({.hz = 3200, .gain = 0.3f, .decay = 0.012f});
                   }),
        synthesise(
            drop,
            [=](Wave& wave) {
                wave.strike(
                    {.hz = wave.vary(380, 0.1f), .modes = modes::plastic, .gain = 0.7f, .decay = 0.07f});
                add_bounces(wave, tick, wave.vary(0.07f, 0.2f));
            }),
        synthesise(knock,
                   [](Wave& wave) {
                       wave.strike({.hz = wave.vary(2100, 0.25f), .modes = modes::plastic, .decay = 0.025f});
                   }),
        synthesise(pour, [=](Wave& wave) { add_cascade(wave, tick); })};
}

Sounds marble_sounds() {
    const Strike clink{.hz = 3100, .modes = modes::glass, .decay = 0.06f, .brightness = 0.4f};
    return {
        synthesise(lift,
                   [](Wave& wave) {
                       // Each of the four takes rings its own note of the scale.
                       wave.strike({.hz = pentatonic(11 + wave.take),
                                    .modes = modes::glass,
                                    .decay = 0.18f,
                                    .brightness = 0.3f});
                   }),
        synthesise(drop,
                   [](Wave& wave) {
                       wave.tone({.hz = 200, .to_hz = 120, .glide = 0.02f, .gain = 0.6f, .decay = 0.08f});
                       add_bounces(wave, {.hz = wave.vary(560, 0.12f), .modes = modes::wood, .decay = 0.06f},
                                   0.09f);
                   }),
        synthesise(
            knock,
            [](Wave& wave) {
                wave.strike(
                    {.hz = wave.vary(3300, 0.2f), .modes = modes::glass, .decay = 0.05f, .brightness = 0.4f});
            }),
        synthesise(pour, [=](Wave& wave) { add_cascade(wave, clink); })};
}

}  // namespace games::pills
