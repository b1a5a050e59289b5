/*
 * Runs tweens and animators through simulated time and checks where an object ends up and how
 * often callbacks fire. The animator tests that move an object use a linear slide, so its position
 * tells the clip's time. Some steps go through the engine's frames with run_frames and
 * run_seconds, others call advance directly for exact amounts.
 */
#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using Animation = support::EngineTest;

Clip slide(Object& target, float to) {
    return Clip(1).position(target, {{0, {}}, {1, {to, 0, 0}, Ease::Linear}});
}

TEST_F(Animation, TweensOverlapLandExactlyAndCancelByTarget) {
    Object& thing = create_object("thing");
    int endings = 0;
    move_to(thing, {3, 0, 0}, {.seconds = 0.5f, .ease = Ease::OutBack, .then = [&] { ++endings; }});
    punch_scale(thing, Vec3{0.3f});
    run_frames(5);
    // Starts while the first punch is still running. The scale must still end at 1, so the second
    // punch can't take a half-punched scale as its resting one.
    punch_scale(thing, Vec3{0.3f});
    run_frames(25);
    EXPECT_EQ(thing.position(), Vec3(3, 0, 0));
    EXPECT_NEAR(thing.local_scale().x, 1, 1e-4f);

    move_to(thing, {}, {.then = [&] { ++endings; }});
    // No frame runs between the two calls, so x stays at 3 and the second callback is never
    // called.
    cancel_tweens(thing);
    run_seconds(1);
    EXPECT_EQ(thing.position().x, 3);
    EXPECT_EQ(endings, 1);
}

TEST_F(Animation, ATriggerPlaysAStateOnceWithItsEventsAndBlendsBack) {
    Object& thing = create_object("thing");
    int events = 0;
    auto& animator = thing.add<Animator>();
    animator.add_state("Idle", Clip{})
        .add_state("Slide", slide(thing, 10).event(0, [&] { ++events; }).event(1, [&] { ++events; }))
        .add_transition({.from = "Idle", .to = "Slide", .conditions = {when::triggered("go")}})
        .add_transition({.from = "Slide", .to = "Idle", .blend_seconds = 0.5f});
    animator.set_trigger("go");
    animator.advance(0);
    EXPECT_EQ(animator.state_name(), "Slide");
    run_seconds(1.25f);
    // The slide ends after 1 second, which leaves about 0.25 of the 0.5 second blend: halfway from
    // 10 back to 0.
    EXPECT_NEAR(thing.position().x, 5, 1);
    run_seconds(1);
    EXPECT_EQ(animator.state_name(), "Idle");
    EXPECT_EQ(thing.position().x, 0);
    EXPECT_EQ(events, 2);
}

TEST_F(Animation, DisablingFreezesAndReactivatingRestarts) {
    Object& thing = create_object("thing");
    auto& animator = thing.add<Animator>(slide(thing, 10));
    run_seconds(0.5f);
    animator.set_enabled(false);
    run_seconds(1);
    animator.set_enabled(true);
    run_seconds(0.1f);
    // 0.5 seconds before the pause and 0.1 after it make 0.6 of the slide, so x is 6.
    EXPECT_NEAR(thing.position().x, 6, 0.01f);
    thing.set_active(false);
    thing.set_active(true);
    run_seconds(0.2f);
    EXPECT_NEAR(thing.position().x, 2, 0.01f);
}

TEST_F(Animation, ALoopRaisesItsEventEachTimeRound) {
    int events = 0;
    create_object("thing").add<Animator>(Clip::looping(0.5f).event(0.25f, [&] { ++events; }));
    run_seconds(2);
    // Due at 0.25, 0.75, 1.25 and 1.75 seconds.
    EXPECT_EQ(events, 4);
}

TEST_F(Animation, TheRecordingBufferKeepsEachUpdateUntilStoppedOrFull) {
    Object& thing = create_object("thing");
    auto& animator = thing.add<Animator>();
    animator.add_state("Idle", Clip::looping(1))
        .add_state("Slide", slide(thing, 10))
        .add_transition({.from = "Idle", .to = "Slide", .conditions = {when::triggered("go")}});
    animator.advance(0.25f);
    animator.start_recording();
    animator.advance(0.25f);
    animator.set_float("reach", 0.5f);
    animator.set_trigger("go");
    animator.advance(0.5f);
    animator.stop_recording();
    animator.advance(0.25f);

    const auto& frames = animator.recording();
    // Just the updates between start and stop are kept: Idle going from 0.25 to 0.5, then Slide
    // from 0 to 0.5.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].state, "Idle");
    EXPECT_FLOAT_EQ(frames[0].normalised_time, 0.5f);
    EXPECT_EQ(frames[1].state, "Slide");
    EXPECT_FLOAT_EQ(frames[1].seconds, 0.5f);
    EXPECT_FLOAT_EQ(frames[1].parameters.at("reach"), 0.5f);
    // A kept moment shows the same pose again.
    animator.play(frames[1].state, frames[1].normalised_time);
    animator.advance(0);
    EXPECT_NEAR(thing.position().x, 5, 1e-4f);

    animator.start_recording(3);
    for (int i = 0; i < 5; ++i) animator.advance(0.1f);
    EXPECT_EQ(animator.recording().size(), 3u);
    EXPECT_FALSE(animator.is_recording());
}

}  // namespace
}  // namespace engine
