/*
 * Checks sound from synthesis through voices to mixed samples. The fixture connects its own mixer
 * and renders by hand after each frame, so loudness is measured in step with the app's clock.
 * Tests then judge by the loudest sample and by what the source says of itself.
 */
#include "engine/audio/mixer.hpp"
#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

// The tone starts at 0.1 and holds for a whole second, so a hum of half a second is cut off while
// still sounding.
Sound hum(float seconds, bool loops = false) {
    return synthesise({.seconds = seconds, .loops = loops}, [](Wave& wave) {
        wave.tone({.at = 0.1f, .hz = 223, .attack = 0.05f, .hold = 1, .decay = 1});
        wave.room(0.3f);
    });
}

struct AudioTest : support::EngineTest {
    AudioTest() { audio().connect(&mixer); }
    // Runs before the mixer member is destroyed, so audio is not left with a dangling pointer.
    ~AudioTest() override { audio().connect(nullptr); }

    // Also moves the app on by that time, frame by frame, so the order of calls within a test
    // matters.
    float peak_over(float seconds) {
        float peak = 0;
        std::array<float, sample_rate / 60 * Mixer::channels> samples{};
        for (float time = 0; time < seconds; time += frame_seconds) {
            run_frames(1);
            mixer.render(samples);
            for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    Mixer mixer{true};
};

TEST(Synth, SoundsStartAndEndAtZeroAndLoopsHaveNoSeam) {
    const Sound cut_short = hum(0.5f), loop = hum(0.5f, true);
    EXPECT_NEAR(cut_short->samples(0).front(), 0, 1e-5f);
    EXPECT_NEAR(cut_short->samples(0).back(), 0, 1e-5f);
    EXPECT_NEAR(loop->samples(0).back(), loop->samples(0).front(), 0.01f);
    // Silence would pass the checks above, so this one proves that there is a sound.
    EXPECT_GT(std::ranges::max(loop->samples(0)), 0.1f);
}

TEST_F(AudioTest, OneShotsCountAsPlayingForTheirPitchedLength) {
    // Pitch 2 makes the one-second hum last 0.5 seconds: still playing at 0.45, over at 0.55.
    auto& source = create_object("source").add<AudioSource>({.pitch = 2});
    source.play_once(hum(1));
    run_seconds(0.45f);
    EXPECT_TRUE(source.is_playing());
    run_seconds(0.1f);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioTest, APileOfSoundsStaysBelowTheCeiling) {
    const Sound sound = hum(0.5f);
    // Thirty stays below the limit of 40 voices, so none is dropped and the full pile is mixed.
    for (int i = 0; i < 30; ++i) audio().play(sound);
    EXPECT_THAT(peak_over(0.5f), testing::AllOf(testing::Gt(0.8f), testing::Lt(0.891f)));
}

TEST_F(AudioTest, WhatWasPlayedWhilePausedIsNeverHeardButALoopComesBack) {
    audio().paused = true;
    audio().play(hum(0.5f));
    auto& source = create_object("source").add<AudioSource>(
        {.sound = hum(0.5f, true), .loops = true, .plays_on_enable = true});
    // The one-shot lasts 0.5 seconds and so runs out within this paused second; what is heard
    // afterwards can only be the loop.
    EXPECT_EQ(peak_over(1), 0);
    audio().paused = false;
    EXPECT_GT(peak_over(1), 0.05f);
    source.muted = true;
    // The result is ignored: this gives the muted loop a moment to fade before silence is
    // demanded.
    peak_over(0.1f);
    EXPECT_LT(peak_over(0.5f), 1e-4f);
}

TEST_F(AudioTest, APausedSoundIsHeldUnheardAndResumesWhereItWas) {
    // Loud for its first fifth only, so that a sound begun again is heard at once.
    const Sound knock = synthesise({.seconds = 1}, [](Wave& wave) {
        // The tone is over after 0.01 + 0.1 + 0.05 = 0.16 seconds, which leaves the rest of the
        // second quiet.
        wave.tone({.hz = 223, .attack = 0.01f, .hold = 0.1f, .decay = 0.05f});
    });
    auto& source = create_object("source").add<AudioSource>({.sound = knock});
    source.play();
    EXPECT_GT(peak_over(0.4f), 0.05f);
    const int started = audio().sounds_played();
    source.pause();
    EXPECT_FALSE(source.is_playing());
    // The wait is longer than the whole sound, so a voice that aged while held would be gone by
    // now.
    EXPECT_LT(peak_over(1.5f), 1e-4f) << "held, and not run out";
    source.resume();
    EXPECT_TRUE(source.is_playing());
    EXPECT_LT(peak_over(0.3f), 1e-4f) << "it carries on in its quiet part";
    EXPECT_EQ(audio().sounds_played(), started);
    // Adds up to 0.4 + 0.3 + 0.4 = 1.1 seconds of actual playing, just past the sound's one
    // second.
    run_seconds(0.4f);
    EXPECT_FALSE(source.is_playing()) << "and ends as it would have";

    source.pause();
    source.resume();
    EXPECT_TRUE(source.is_playing()) << "with nothing held, it plays from the beginning";
    EXPECT_GT(peak_over(0.2f), 0.05f);
}

}  // namespace
}  // namespace engine
