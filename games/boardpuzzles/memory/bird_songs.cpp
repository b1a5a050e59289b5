/*
 * Synthesises nine short bird calls for the memory game from gliding tones, filtered noise and
 * struck wood. Most of the whistled notes go through chirp, while hoots, coos and quacks shape
 * their tones directly. Each bird places its notes by hand on a time line, then applies a filter
 * if it has one, and a room last. The calls are handed out as one list, in which position is the
 * only thing that identifies a bird.
 */
#include "games/boardpuzzles/memory/sounds.hpp"

namespace games::memory {
namespace {

// One whistled note that slides between two pitches. The length is nominal: hold and decay
// together last one and a half times as long, so a chirp of 0.1 s fades out after about 0.16 s and
// may overlap the next. The glide takes 0.7 of the length, so the slide is over before the note
// has died away.
void chirp(Wave& wave, float at, float from_hz, float to_hz, float seconds, float gain = 0.8f) {
    wave.tone({.at = at,
               .hz = from_hz,
               .to_hz = to_hz,
               .glide = seconds * 0.7f,
               .gain = gain,
               .attack = 0.008f,
               .hold = seconds * 0.5f,
               .decay = seconds,
               .overtones = {0.08f}});
}

Sound robin() {
    return synthesise({.seconds = 1.6f}, [](Wave& wave) {
        // The gaps vary around 0.17 s, so the start time is summed up rather than worked out from
        // an index. Even with five gaps a fifth longer, the sixth note starts at 1.02 s, ahead of
        // the trill at 1.1.
        float at = 0;
        for (const auto [from, to] : {std::pair{2600.f, 3900.f},
                                      {4200.f, 2900.f},
                                      {3300.f, 3300.f},
                                      {2400.f, 4400.f},
                                      {4600.f, 3600.f},
                                      {3100.f, 2200.f}}) {
            chirp(wave, at, wave.vary(from, 0.04f), wave.vary(to, 0.04f), 0.11f);
            at += wave.vary(0.17f, 0.2f);
        }
        for (int trill = 0; trill < 6; ++trill) chirp(wave, 1.1f + trill * 0.045f, 5200, 4700, 0.04f, 0.5f);
        wave.room(0.25f, 0.6f);
    });
}

Sound blue_tit() {
    return synthesise({.seconds = 1.3f}, [](Wave& wave) {
        chirp(wave, 0, 6400, 6200, 0.16f, 0.6f);
        chirp(wave, 0.22f, 6400, 6200, 0.16f, 0.6f);
        // Two high, thin notes come first; these seven lower ones follow as a quick chatter, the
        // last of them at 1.01 s.
        for (int chu = 0; chu < 7; ++chu) chirp(wave, 0.5f + chu * 0.085f, 4300, 3500, 0.06f, 0.8f);
        wave.room(0.2f, 0.5f);
    });
}

Sound owl() {
    return synthesise({.seconds = 1.9f}, [](Wave& wave) {
        // Start, pitch and length of each hoot. The first lasts until about 0.66 s and so runs
        // slightly into the second at 0.6.
        for (const auto [at, hz, length] :
             {std::tuple{0.f, 420.f, 0.35f}, {0.6f, 400.f, 0.2f}, {0.95f, 410.f, 0.7f}}) {
            // Each hoot starts 6 % sharp and settles within 0.1 s, for example from 445 down to
            // 420 Hz.
            wave.tone({.at = at,
                       .hz = hz * 1.06f,
                       .to_hz = hz,
                       .glide = 0.1f,
                       .attack = 0.06f,
                       .hold = length,
                       .decay = 0.25f,
                       .overtones = {0.12f, 0.03f},
                       .vibrato = 0.012f,
                       .vibrato_hz = 6});
            // A faint breath under the tone. It shares the hoot's start and hold, so the two swell
            // and fade together.
            wave.hiss({.at = at,
                       .hz = 800,
                       .filter = Filter::LowPass,
                       .gain = 0.04f,
                       .attack = 0.05f,
                       .hold = length,
                       .decay = 0.2f});
        }
        wave.room(0.45f, 1.1f);
    });
}

Sound cuckoo() {
    return synthesise({.seconds = 1.6f}, [](Wave& wave) {
        for (const float at : {0.0f, 0.7f}) {
            // The two notes of a call, 0.24 s apart and falling by a little less than a major
            // third. With two calls they start at 0, 0.24, 0.7 and 0.94 s.
            for (const auto [offset, hz] : {std::pair{0.f, 740.f}, {0.24f, 600.f}}) {
                wave.tone({.at = at + offset,
                           .hz = hz,
                           .to_hz = hz * 0.97f,
                           .glide = 0.2f,
                           .gain = 0.8f,
                           .attack = 0.02f,
                           .hold = 0.12f,
                           .decay = 0.2f,
                           .overtones = {0.18f, 0.05f}});
            }
        }
        wave.room(0.5f, 0.9f);
    });
}

Sound duck() {
    return synthesise({.seconds = 1.2f}, [](Wave& wave) {
        for (const float at : {0.0f, 0.3f, 0.55f}) {
            // The overtones are nearly as strong as the base note, which gives the quack its nasal
            // rasp.
            wave.tone({.at = at,
                       .hz = wave.vary(560, 0.05f),
                       .to_hz = 380,
                       .glide = 0.12f,
                       .gain = 0.55f,
                       .attack = 0.01f,
                       .hold = 0.06f,
                       .decay = 0.12f,
                       .overtones = {0.9f, 0.8f, 0.7f, 0.5f, 0.45f, 0.3f, 0.2f}});
            wave.hiss({.at = at, .hz = 1400, .resonance = 2, .gain = 0.12f, .hold = 0.06f, .decay = 0.1f});
        }
        // The filter dulls the top of those overtones, and it comes before the room so that the
        // echo is made from the softened sound.
        wave.filter(Filter::LowPass, 3200);
        wave.room(0.2f, 0.4f);
    });
}

Sound parrot() {
    return synthesise({.seconds = 1.3f}, [](Wave& wave) {
        // A rising squawk, then a longer falling one. The first has faded by about 0.43 s, almost
        // exactly where the second comes in.
        chirp(wave, 0, 1300, 3200, 0.28f);
        chirp(wave, 0.42f, 2600, 900, 0.5f);
        wave.tone({.at = 0.95f,
                   .hz = 1800,
                   .to_hz = 2400,
                   .glide = 0.05f,
                   .gain = 0.4f,
                   .decay = 0.12f,
                   .overtones = {0.5f, 0.3f}});
        wave.room(0.2f, 0.5f);
    });
}

Sound canary() {
    return synthesise({.seconds = 1.5f}, [](Wave& wave) {
        for (int note = 0; note < 14; ++note) {
            // The sine moves the pitch between 3000 and 3800 Hz. A step of 0.9 radians takes about
            // seven notes for a full wave, so the fourteen notes rise and fall twice.
            const float hz = 3400 + 400 * std::sin(static_cast<float>(note) * 0.9f);
            chirp(wave, note * 0.055f, hz, hz * 1.15f, 0.045f, 0.6f);
        }
        for (int note = 0; note < 8; ++note) chirp(wave, 0.85f + note * 0.06f, 4800, 4200, 0.05f, 0.55f);
        wave.room(0.3f, 0.6f);
    });
}

Sound dove() {
    return synthesise({.seconds = 1.8f}, [](Wave& wave) {
        // The second coo is the highest and longest, which gives the phrase its stress; the others
        // lie lower around it.
        for (const auto [at, hz, length] : {std::tuple{0.f, 520.f, 0.18f},
                                            {0.35f, 600.f, 0.4f},
                                            {0.95f, 500.f, 0.25f},
                                            {1.3f, 480.f, 0.2f}}) {
            // The glide is as long as the hold, so the pitch sinks by 7 % through the whole coo,
            // as from 600 to 558 Hz, instead of dropping at the start.
            wave.tone({.at = at,
                       .hz = hz,
                       .to_hz = hz * 0.93f,
                       .glide = length,
                       .gain = 0.8f,
                       .attack = 0.04f,
                       .hold = length,
                       .decay = 0.18f,
                       .overtones = {0.25f, 0.06f},
                       .vibrato = 0.02f,
                       .vibrato_hz = 9});
        }
        wave.filter(Filter::LowPass, 1800);
        wave.room(0.35f, 0.8f);
    });
}

Sound woodpecker() {
    return synthesise({.seconds = 1.4f}, [](Wave& wave) {
        for (int knock = 0; knock < 16; ++knock) {
            // Falls short of 1 on the last knock, 15/16, so the drumming fades to a gain of about
            // 0.53 and not to silence. The last knock is at 0.72 s, which leaves a pause before
            // the two calls.
            const float way = static_cast<float>(knock) / 16;
            wave.strike({.at = knock * 0.048f,
                         .hz = wave.vary(620, 0.03f),
                         .modes = modes::wood,
                         .gain = 1 - 0.5f * way,
                         .decay = 0.05f});
        }
        chirp(wave, 0.95f, 2200, 1900, 0.1f, 0.6f);
        chirp(wave, 1.12f, 2200, 1900, 0.1f, 0.5f);
        wave.room(0.4f, 0.7f);
    });
}

}  // namespace

// MemoryCardManager looks a sound up by picture number, so the order must agree with the pictures
// it is used with, and there must be one for each of its nine pairs. Every call synthesises the
// whole set again.
std::vector<Sound> bird_songs() {
    return {robin(), blue_tit(), owl(), cuckoo(), duck(), parrot(), canary(), dove(), woodpecker()};
}

}  // namespace games::memory
