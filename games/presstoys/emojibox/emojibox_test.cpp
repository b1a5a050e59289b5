/*
 * Plays the emoji box game through the app and checks how taps, ball counts, replaced boxes and
 * the interstitial gate work together. The tests reach the running scene through
 * SmiliesManager::instance, set counts by hand where filling a box by play would take long, and
 * use wait to let frames and physics steps run.
 */
#include "device/java/java_stand_in.hpp"
#include "games/presstoys/emojibox/smilies.hpp"
#include "tests/support/app_test.hpp"

namespace games::emojibox {
namespace {

struct EmojiBox : support::AppTest {
    EmojiBox() { play("open 29\nwait 8"); }

    // Looked up at each call, because a restart puts another manager in `instance`.
    SmiliesManager& manager() { return *SmiliesManager::instance; }
};

TEST_F(EmojiBox, EachCalledBallCountsOnce) {
    Object& box = *manager().GeneratedButtons.front();
    // Taken before the tap, as balls that get home drop out of balls_of. The smallest number a box
    // can want is 200, so this tap cannot fill it.
    const auto called = std::ssize(manager().balls_of(box.name));
    app->tap(box);
    app->wait(1.5f);
    EXPECT_GT(called, 10);
    EXPECT_EQ(box.get<SmiliesBox>()._value, called);
}

TEST_F(EmojiBox, BallsThatArriveInOneFramePlopOnce) {
    SmiliesBox& box = manager().GeneratedButtons.front()->get<SmiliesBox>();
    const int sounds = audio().sounds_played();
    for (int ball = 0; ball < 3; ++ball) box.collected.raise();
    EXPECT_EQ(audio().sounds_played(), sounds + 1);
}

TEST_F(EmojiBox, BoxesThatFillTogetherAreAllReplacedInSlotsOfTheirOwn) {
    // 650 is the largest number a box can want, so all four are full whatever they drew.
    for (const Ref<Object>& box : manager().GeneratedButtons) box->get<SmiliesBox>()._value = 650;
    app->wait(0.1f);
    std::set<const Object*> slots;
    for (const Ref<Object>& box : manager().GeneratedButtons) {
        EXPECT_EQ(box->get<SmiliesBox>()._value, 0);
        slots.insert(box->parent());
    }
    EXPECT_EQ(slots.size(), 4u);
    EXPECT_GE(manager().BallParent->child_count(), 50);
    for (const Object* ball : manager().BallParent->children())
        EXPECT_NE(manager().box_of(ball->tag), nullptr);
}

TEST_F(EmojiBox, TheThirdTapAsksForAnInterstitialAlsoWhenItFillsTheBox) {
    restart({.channel = app::Channel::Google});
    play("open 29\nwait 8");
    const auto interstitials = [this] { return app->phone().java_stand_in().count("showInterstitialAd"); };
    const int before = interstitials();
    app->tap(*manager().GeneratedButtons[0]);
    app->tap(*manager().GeneratedButtons[1]);
    const Ref<Object> filled = manager().GeneratedButtons[2];
    auto& rules = filled->get<SmiliesBox>();
    // One short, so that the first ball home completes the box while the gate is still running.
    rules._value = rules.max_value - 1;
    app->tap(*filled);
    app->wait(0.5f);
    ASSERT_FALSE(filled);
    EXPECT_TRUE(ads().loadingscreen->is_active());
    app->wait(1);
    EXPECT_EQ(interstitials(), before + 1);
}

}  // namespace
}  // namespace games::emojibox
