/*
 * Checks how Input spreads touch reports over frames, numbers the fingers and refuses a second
 * one, by feeding reports and stepping with begin_frame.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using enum TouchPhase;

TEST(Input, ATapWithinOneFrameStillShowsItsBeginningAndItsEnd) {
    Input input;
    input.feed_touch(7, Began, {10, 10});
    input.feed_touch(7, Moved, {12, 10});
    input.feed_touch(7, Ended, {15, 10});
    input.begin_frame();
    EXPECT_EQ(input.touches().at(0).phase, Began);
    EXPECT_TRUE(input.pointer_pressed());
    // The move and the lift waited behind the beginning and now apply together: 2 from the move
    // and 3 from the lift give the delta of 5.
    input.begin_frame();
    EXPECT_EQ(input.touches().at(0).phase, Ended);
    EXPECT_EQ(input.touches().at(0).delta, Vec2(5, 0));
    EXPECT_TRUE(input.pointer_released());
    input.begin_frame();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(input.pointer(), Vec2(15, 10));
}

TEST(Input, ANewTouchTakesTheLowestFreeFingerAndLosingFocusCancelsAll) {
    Input input;
    for (const int contact : {40, 41}) input.feed_touch(contact, Began, {});
    input.begin_frame();
    input.feed_touch(40, Ended, {});
    input.begin_frame();
    input.feed_touch(42, Began, {});
    input.begin_frame();
    // Contact 41 keeps finger 1 and moves to the front once 40 is retired. Contact 42 takes the
    // freed 0 but is listed second, because the order is that of beginning.
    EXPECT_EQ(input.touches().at(0).finger, 1);
    EXPECT_EQ(input.touches().at(0).phase, Stationary);
    EXPECT_EQ(input.touches().at(1).finger, 0);

    input.feed_cancel_all();
    input.begin_frame();
    for (const Touch& touch : input.touches()) EXPECT_EQ(touch.phase, Cancelled);
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnored) {
    Input input;
    input.multi_touch = false;
    for (const int contact : {1, 2}) input.feed_touch(contact, Began, {});
    input.begin_frame();
    EXPECT_EQ(input.touches().size(), 1u);
}

}  // namespace
}  // namespace engine
