/*
 * Checks popping and restarting on real scenes through the touch input. One test stacks two
 * bubbles and taps once; the other counts, over a long run, how many bubbles are in view.
 */
#include "games/presstoys/soapbubbles/manage_bubble.hpp"
#include "tests/support/app_test.hpp"

namespace games::soapbubbles {
namespace {

class SoapBubbles : public support::AppTest {
protected:
    static Vec2 on_screen(const Object& object) {
        return Vec2(main_camera().world_to_screen(object.position()));
    }
    static auto count_in_view() {
        return std::ranges::count_if(game_root().find_below<ScriptBubble>(), [](const ScriptBubble* bubble) {
            return Rect{{0, 0}, screen().size()}.contains(on_screen(bubble->object()));
        });
    }
};

TEST_F(SoapBubbles, OnlyTheFrontOneOfTwoPopsAndItRestartsOutOfSight) {
    restart({.size = {540, 1260}});
    app->open(17);
    const auto bubbles = game_root().find_below<ScriptBubble>();
    // The flock adds its floaters from back to front, so the last one found is the one a touch
    // should hit.
    Object &back = bubbles.front()->object(), &front = bubbles.back()->object();
    back.set_position({});
    front.set_position({});

    app->touch(0, TouchPhase::Began, on_screen(front));
    app->run_frame();
    // Exact because a single frame has run, and the bubble has not yet risen from its restart
    // height.
    EXPECT_EQ(front.position().y, -6);
    EXPECT_LE(std::abs(front.position().x), 2.5f);
    EXPECT_LT(app->screen_area_of(*front.find("Shine")).centre().y, -150);
    app->wait(0.2f);
    // Still near where it was put and rising, so the same touch did not pop it as well.
    EXPECT_GT(back.position().y, 0);
}

TEST_F(SoapBubbles, TheScreenNeverEmpties) {
    for (const int game : {17, 48}) {
        app->open(game);
        for (int second = 0; second < 40; ++second) {
            app->wait(1);
            ASSERT_GE(count_in_view(), 8) << "game " << game << " left alone for " << second << " s";
        }
        for (int swipe = 0; swipe < 24; ++swipe) {
            // Eight heights from 0.15 to 0.92 of the screen, gone over three times.
            const float y = 0.15f + 0.11f * static_cast<float>(swipe % 8);
            app->drag({app->at(0.02f, y), app->at(0.98f, y)}, 0.3f);
            ASSERT_GE(count_in_view(), 2) << "game " << game << " after swipe " << swipe;
        }
    }
}

}  // namespace
}  // namespace games::soapbubbles
