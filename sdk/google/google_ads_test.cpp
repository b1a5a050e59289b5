/*
 * Checks how advertisement requests, Java events, request callbacks and listeners play together.
 * The fixture notes the listener events in the same record as the callbacks, so an expected list
 * also fixes the order between the two. Reading the record with `heard()` empties it, and each
 * expectation covers what happened since the last one. Some tests let the test's Java side play an
 * advertisement over time; others send the events themselves through `report`.
 */
#include "engine/ui/ui.hpp"
#include "sdk/ad_listener.hpp"
#include "sdk/sdk_test.hpp"

namespace Orvel {
namespace {

class GoogleAds : public GoogleChannelTest {
protected:
    GoogleAds() {
        listen(OrvelADListener::BannerHandler, "banner");
        listen(OrvelADListener::InterHandler, "inter");
        listen(OrvelADListener::VideoHandler, "video");
        listen(OrvelADListener::BigNativeHandler, "native");
    }

    // Show failures are noted too, although no test expects one: a stray failure would then break
    // the exact lists.
    void listen(IADResultHandler& handler, const std::string& kind) {
        handler.OnShowSuccess.subscribe(sdk(), note(kind + " shown"));
        handler.OnShowFail.subscribe(sdk(), note(kind + " failed"));
        handler.OnAdClicked.subscribe(sdk(), note(kind + " clicked"));
        handler.OnAdClosed.subscribe(sdk(), note(kind + " closed"));
    }
    // Delivers the events in the given order and without an `adId`, straight to the channel's
    // handler.
    void report(const char* type, std::initializer_list<const char*> events) {
        for (const char* event : events) {
            deliver("OnAdResult", ToQJson(ValueMap{{"adType", type}, {"eventType", event}}));
        }
    }
};

TEST_F(GoogleAds, AWatchedVideoRewardsOnRealTimeAndASkippedOneDoesNot) {
    // Game time stands still, so the advertisement can end only if it runs on real time.
    engine::game_time().scale = 0;
    ASSERT_TRUE(sdk().GetVideoFlag());
    sdk().ShowVideo("Serevo", note("reward"), note("no reward"));
    run_seconds(1);
    // The advertisement is still up after one second and gone after two.
    EXPECT_TRUE(engine::find_object("StandInAd"));
    run_seconds(1);
    EXPECT_FALSE(engine::find_object("StandInAd"));
    EXPECT_THAT(heard(), ElementsAre("video shown", "reward", "video closed"));

    sdk().ShowVideo("Serevo", note("reward"), note("no reward"));
    run_seconds(1);
    // Something of the interface must lie under a point near the corner, or the advertisement
    // would not cover the game.
    ASSERT_TRUE(engine::ui().object_at({5, 5})) << "touches would reach the game beneath";
    const engine::Object* skip = engine::find_object("SkipAd");
    ASSERT_TRUE(skip);
    // The press and the release get a frame each, so that the button sees a whole tap.
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::input().feed_touch(0, phase, engine::Vec2(skip->position()));
        run_frames(1);
    }
    run_seconds(2);
    EXPECT_THAT(heard(), ElementsAre("video shown", "no reward", "video closed"));
}

TEST_F(GoogleAds, EveryInterstitialClosesAlsoWhenQueuedOrNotReady) {
    sdk().ShowInters("Serevo");
    sdk().ShowInterstitial("Serevo", note("show"), note("close"));
    run_seconds(4);
    // The second request replaces the callbacks before the first advertisement is shown. The first
    // one therefore runs "show" and "close"; the second finds the show callback used up but the
    // close callback still there.
    EXPECT_THAT(heard(), ElementsAre("show", "inter shown", "close", "inter closed", "inter shown", "close",
                                     "inter closed"));

    // Interstitials still claim to be ready, and the request must end with a close so that a
    // waiting game goes on.
    java().switches.ads_ready = false;
    EXPECT_FALSE(sdk().GetVideoFlag());
    EXPECT_TRUE(sdk().GetIntersFlag());
    sdk().ShowInters("Serevo");
    run_seconds(1);
    EXPECT_THAT(heard(), ElementsAre("inter closed"));
}

TEST_F(GoogleAds, EventsReachTheHandlerOfTheirType) {
    // All six events go to each type. Ready and failed events leave no note, clicks count only for
    // "inters" and "reward", and the last two types have no listener at all.
    const std::pair<const char*, Texts> cases[] = {
        {"banner", {"banner shown", "banner closed"}},
        {"native", {"native shown", "native closed"}},
        {"inters", {"inter shown", "inter clicked", "inter closed"}},
        {"reward", {"video shown", "video clicked", "video closed"}},
        {"splash", {}},
        {"rewardInters", {}},
    };
    for (const auto& [type, expected] : cases) {
        // No request is waiting, so the reward event has nobody to answer and leaves no note.
        report(type, {"onAdReady", "onAdFailed", "onAdShow", "onAdClick", "onAdReward", "onAdClose"});
        EXPECT_EQ(heard(), expected) << type;
    }
}

TEST_F(GoogleAds, ARewardedInterstitialAnswersOnceAndCanFailAfterAnEarlierReward) {
    // Keeps the test's Java side from sending events of its own, so that `report` alone decides
    // what happens.
    java().switches.silent = true;
    sdk().ShowRewardInters("Serevo", note("reward"), note("no reward"));
    // Two reward events give one "reward", because the callback is emptied after the first.
    report("reward", {"onAdShow", "onAdReward", "onAdReward", "onAdClose"});
    EXPECT_THAT(heard(), ElementsAre("video shown", "reward", "video closed"));

    sdk().ShowRewardInters("Serevo", note("reward"), note("no reward"));
    // The show event clears the flag left by the reward above, so the first close answers "no
    // reward". The second close finds no callback but still reaches the listener.
    report("reward", {"onAdShow", "onAdClose", "onAdClose"});
    EXPECT_THAT(heard(), ElementsAre("video shown", "no reward", "video closed", "video closed"));
}

// The inner ShowVideo replaces the stored callback while that callback is running. `first()` comes
// after it on purpose: it uses a captured value, which must still be alive then.
TEST_F(GoogleAds, ACallbackMayAskForTheNextVideo) {
    const Note first = note("first");
    sdk().ShowVideo("Serevo", [this, first] {
        sdk().ShowVideo("Serevo", note("second"));
        first();
    });
    run_seconds(4);
    EXPECT_THAT(heard(),
                ElementsAre("video shown", "first", "video closed", "video shown", "second", "video closed"));
}

TEST_F(GoogleAds, OnlyMakingTheBridgeCanFailTowardsTheCaller) {
    java().switches.throwing_methods = {"getInstance"};
    EXPECT_THROW(sdk().GetVideoFlag(), engine::JavaError);

    // The failed attempt above left no bridge, so this call makes one; from here on failures are
    // logged and not thrown.
    java().switches.throwing_methods = {"isRewardFlag", "showBannerAd"};
    EXPECT_FALSE(sdk().GetVideoFlag());
    sdk().ShowBanner(BannerType::Bottom);
    EXPECT_EQ(log.take_errors().size(), 2u);
}

TEST_F(GoogleAds, AnAbsentBridgeIsLogged) {
    // Java answers without an error but gives no object; that is logged, and the flag reads false.
    java().switches.results["getInstance"] = {};
    EXPECT_FALSE(sdk().GetVideoFlag());
    EXPECT_THAT(log.take_errors(), ElementsAre(HasSubstr("no advertisement bridge")));
}

TEST_F(GoogleAds, APatchIsPlacedInPercentFromTheBottomLeft) {
    // The fractions are exact in binary, so the JSON text can be compared letter by letter.
    sdk().ShowPatchAd("s", PatchAdType::Custom, 0.25f, 0.125f, 0.5f, 0.25f);
    EXPECT_EQ(last_call()[1],
              R"({"sceneId":"s","type":2,"width":50.0,"height":25.0,"posx":25.0,"posy":62.5})");
    // x is clamped from -0.1 to 0, and 1 - (0.5 + 1) = -0.5 becomes posy 0, while the size passes
    // unclamped.
    sdk().ShowPatchAd("s", PatchAdType::Center, -0.1f, 0.5f, 2, 1);
    EXPECT_EQ(last_call()[1],
              R"({"sceneId":"s","type":0,"width":200.0,"height":100.0,"posx":0.0,"posy":0.0})");
}

}  // namespace
}  // namespace Orvel
