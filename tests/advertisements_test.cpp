/*
 * Tests the app on the Google channel against a simulated Java side, then the small behaviours by
 * themselves. The fixture starts the app, and a test that needs the Java side to act differently
 * restarts it with other switches. Scripts passed to play drive the screen as a user would, and
 * the tests then compare counted Java calls, saved settings, log lines and hub fields.
 */
#include <ranges>

#include "device/java/java_stand_in.hpp"
#include "shell/small_behaviours.hpp"
#include "tests/support/app_test.hpp"

namespace {

using namespace engine;
using desktop::JavaStandIn;
using playtest::Driver;

struct GoogleChannel : support::AppTest {
    GoogleChannel() : AppTest({.channel = app::Channel::Google}) { settings().set_int("rtus", 1); }

    // The switches are set while the phone is being prepared, so the calls made during the app's
    // start already meet them.
    void restart_with(const JavaStandIn::Switches& switches) {
        restart({.channel = app::Channel::Google,
                 .prepare = [&](desktop::Phone& phone) { phone.java_stand_in().switches = switches; }});
    }
    JavaStandIn& java() { return app->phone().java_stand_in(); }
    int interstitials() { return java().count("showInterstitialAd"); }
    // One visit to a game, counted as one exit. The wait gives an interstitial time to end, since
    // callers check straight afterwards that none is showing.
    void play_and_leave() { play("tap Game4\ntap BackButton\nwait 3.5"); }
};

TEST_F(GoogleChannel, TheStartIsReported) {
    const auto loads = java().tracked_events("load");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].data.at("load_action"), "home_page");
    // The second load event carries the start's duration in seconds, as text; it has to be 4
    // within 0.05.
    EXPECT_NEAR(std::stod(loads[1].data.at("load_time")), 4, 0.05);
    EXPECT_TRUE(app->phone().record().screen_kept_awake);
}

TEST_F(GoogleChannel, EveryThirdExitAsksForAnInterstitialAndAVideoPutsThatOff) {
    for (int exit = 1; exit <= 6; ++exit) {
        play_and_leave();
        // Whole division gives the expected total: 0, 0, 1, 1, 1, 2 for exits one to six.
        EXPECT_EQ(interstitials(), exit / 3);
        EXPECT_FALSE(ads().isShowingInt || ads().loadingscreen->is_active());
    }
    // The seventh exit begins a new round of three. Watching a video for a reward then has to set
    // the count back to zero.
    play_and_leave();
    play("tap Game4\ntap WrapLock2\nawait setting wrapper2 1");
    EXPECT_EQ(hub().firstintcount, 0);
}

TEST_F(GoogleChannel, ASkippedVideoUnlocksNothingAndItsRequestDiesWithTheGame) {
    play("open 4\ntap WrapLock3\nawait shown SkipAd\ntap SkipAd\nwait 3\nexpect shown WrapLock3\nback");
    // Calls the reward by hand after the game has been left. The request must be gone by then, so
    // neither the skipped screen nor a game may be unlocked.
    ads().GiveRewardHere();
    EXPECT_FALSE(settings().has("wrapper3") || settings().has("Unlocked0"));
    EXPECT_EQ(Driver::running_game(), 0);
}

// The drag over twenty bubbles works the toy just before the video is asked for. The reward has to
// land on wrapper4, and a wrapper1 setting would mean that another screen was paid.
TEST_F(GoogleChannel, TheVideoPaysTheScreenThatWasAskedForEvenIfTheToyMovesOn) {
    play(
        "open 4\nwait 0.5\ndrag Bubble0 Bubble5 Bubble10 Bubble6 Bubble11 Bubble16 Bubble21 Bubble17 "
        "Bubble22 Bubble27 Bubble32 "
        "Bubble28 Bubble33 Bubble38 Bubble43 Bubble39 Bubble44 Bubble49 Bubble54 Bubble50 4\ntap "
        "WrapLock4\nawait setting wrapper4 1");
    EXPECT_FALSE(settings().has("wrapper1"));
}

// Goes back while the loading screen is still up. The last wait leaves time for a late
// interstitial, which must not be requested any more.
TEST_F(GoogleChannel, LeavingAGameDuringItsGateTakesTheLoadingScreenAway) {
    play("open 1\nexpect shown LoadingScreen\nback\nwait 0.1\nexpect hidden LoadingScreen\nwait 3");
    EXPECT_FALSE(ads().isShowingInt);
    EXPECT_EQ(interstitials(), 0);
}

TEST_F(GoogleChannel, ALockedRandomPickWithoutItsRewardShowsTheMenu) {
    app->open(4);
    // Locks every position, so whichever game the dice pick needs a reward. Skipping the video
    // then has to end at the menu, with no game running.
    for (int index = 0; index < shell::game_count; ++index) hub().firsttoeightunlock.push_back(index);
    play(
        "tap RandomButton\nawait shown SkipAd\ntap SkipAd\nwait 2\nexpect state game 0\nexpect shown "
        "MainMenuPanel");
}

TEST_F(GoogleChannel, ARemoteConfigurationReordersAndLocks) {
    // The configuration may arrive as an object or as a string that itself holds JSON, and both
    // forms must work. Negative and large entries must not keep the valid ones from being applied.
    for (const char* config : {R"({"game_config":{"game_sort":[3,-1,99],"game_reward":[0,65,-2]}})",
                               R"({"game_config":"{\"game_sort\":[3],\"game_reward\":[0]}"})"}) {
        restart_with({.remote_config = config});
        // Entry 3 is a position counted from zero and so means Game4, whose slot has to become the
        // first child.
        EXPECT_EQ(app->get("Game4").parent()->sibling_index(), 0);
        // Reward entry 0 locks game 1. Lock5 is locked by default, so finding it hidden proves
        // that the list was replaced and not extended.
        play("expect shown Lock1\nexpect hidden Lock5");
    }
}

TEST_F(GoogleChannel, AHugeConfigurationPrintsABoundedLog) {
    constexpr int entries = 200'000;
    std::string numbers = "3";
    // A valid 3 followed by 199,999 repeats of 7, which also tests duplicates in the order.
    for (int entry = 1; entry < entries; ++entry) numbers += ",7";
    const std::string config =
        R"({"game_config":{"game_sort":[)" + numbers + R"(],"game_reward":[)" + numbers + "]}}";
    ASSERT_TRUE(write_file(data.path() / "orvelsdk_debug.bin", ""));
    // Only what the restart adds is measured, so earlier lines do not count against the limits.
    const std::size_t before = log.lines().size();
    restart_with({.remote_config = config});

    std::size_t printed = 0;
    for (std::size_t line = before; line < log.lines().size(); ++line) printed += log.lines()[line].size();
    EXPECT_LT(log.lines().size() - before, 1000u);
    EXPECT_LT(printed, 100'000u);
    EXPECT_TRUE(log.contains("Game_list 0 = 3"));
    // The log lists game_count entries and sums up the others in a single note.
    EXPECT_TRUE(log.contains(std::to_string(entries - shell::game_count) + " more entries"));
    EXPECT_EQ(app->get("Game4").parent()->sibling_index(), 0);
    // The bound applies to the log alone: the hub's list keeps all 200,000 entries.
    EXPECT_EQ(hub().firsttoeightunlock.size(), std::size_t(entries));
}

/// A line that quotes `full` shows a piece of its start within the bound of a line, and counts the rest.
void expect_cut_once(const std::string& line, const std::string& full) {
    // Searches from the end, so the note found is the last one. Had the text been cut twice, the
    // kept part would contain the earlier note and would no longer match the start of the full
    // text.
    const std::size_t note = line.rfind("... (");
    ASSERT_NE(note, std::string::npos) << line;
    const std::string kept = line.substr(0, note);
    EXPECT_TRUE(full.starts_with(kept));
    // The note must count exactly what is missing: with 1,000 of 4,015 bytes kept, it has to say
    // 3015 more bytes.
    EXPECT_EQ(line.substr(note), fmt::format("... ({} more bytes)", full.size() - kept.size()));
    EXPECT_LE(line.size(), max_log_line);
}

TEST_F(GoogleChannel, ALongReplyIsCutOnceInEachLineThatQuotesIt) {
    const std::string version(4000, 'v');
    const std::string config = R"({"game_config":{"rc_ver":")" + version + R"("}})";
    ASSERT_TRUE(write_file(data.path() / "orvelsdk_debug.bin", ""));
    restart_with({.remote_config = config});

    const std::pair<std::string, std::string> quoted[] = {
        {"[ORVEL_VANTOR] OnRemoteResult ", config},
        {"[ORVEL_VANTOR] [DruskGoogleSdk] OnRemoteConfigResult:", config},
        {"Received JSON: ", config},
        {"RC Version: ", version},
    };
    // The same reply passes through several layers that each log it, so each line is checked by
    // its own prefix.
    for (const auto& [start, text] : quoted) {
        // The newest, as the menu of the first start was answered too.
        const auto line = std::ranges::find_if(log.lines() | std::views::reverse,
                                               [&](const std::string& l) { return l.starts_with(start); });
        ASSERT_NE(line, std::ranges::rend(log.lines())) << start;
        expect_cut_once(*line, start + text);
    }
}

TEST_F(GoogleChannel, AMalformedConfigurationLeavesTheDefaults) {
    // Four failures at different depths: broken JSON, a list at the top, a number for game_config,
    // and text among the reward numbers. Each must log a single parsing error.
    for (const char* config :
         {"{", "[1]", R"({"game_config":7})", R"({"game_config":{"game_reward":["x"]}})"}) {
        restart_with({.remote_config = config});
        EXPECT_THAT(log.take_errors(), testing::ElementsAre(testing::StartsWith("JSON parsing error: ")))
            << config;
        EXPECT_EQ(hub().firsttoeightunlock, hub().defaultlockedvalues);
        // Game 4 is not locked by default, so it must still open without a reward.
        play("tap Game4\nexpect state game 4");
    }
}

// Runs through ads that are not ready, no replies, replies after six seconds, and calls that
// throw.
TEST_F(GoogleChannel, AMisbehavingJavaSideNeverLocksTheMenu) {
    for (const auto& switches : std::vector<JavaStandIn::Switches>{
             {.ads_ready = false}, {.silent = true}, {.reply_delay = 6}, {.throwing = true}}) {
        restart_with(switches);
        // Sends replies that nobody asked for, with broken JSON, and one under an unknown name.
        for (const char* reply : {"OnAdResult", "OnLoginResult", "NoSuchMessage"})
            java().send(reply, "{\"oops\":[");
        // The 12 second wait outlasts both the late reply and the loading screen's own limit, so
        // the next tap has to work in each round.
        play("repeat 4\ntap Game4\nexpect state game 4\ntap BackButton\nwait 12\nend");
        // Errors are expected here, so they are taken from the log before the next round.
        log.take_errors();
    }
}

TEST_F(GoogleChannel, AStartUpStepThatThrowsCostsNoneOfTheOthers) {
    // Breaks one start-up call at a time. Each of the three must still be made exactly once, and
    // the error must name the broken one.
    for (const char* broken : {"login", "isEURegion", "showPrivacyOptions"}) {
        restart_with({.throwing_methods = {broken}});
        EXPECT_EQ(java().count("login"), 1) << broken;
        EXPECT_EQ(java().count("isEURegion"), 1) << broken;
        EXPECT_EQ(java().count("showPrivacyOptions"), 1) << broken;
        EXPECT_THAT(log.take_errors(), testing::Contains(testing::HasSubstr(broken))) << broken;
        // The hub still hears of the ads that it asks for.
        play("repeat 3\ntap Game4\ntap BackButton\nwait 3.5\nend");
        // Three exits ask for one interstitial, and its end must be heard too, or isShowingInt
        // would stay set.
        EXPECT_EQ(interstitials(), 1) << broken;
        EXPECT_FALSE(ads().isShowingInt) << broken;
    }
}

using SmallBehaviours = support::AppTest;

// Puts several behaviours on one object, as they do not get in each other's way. The player is
// tagged first, because BallThrower looks it up at its start.
TEST_F(SmallBehaviours, DoTheirOneThing) {
    Object& player = create_object("player").set_local_position({1, 2, 3});
    player.tag = "Player";
    Object& thing = create_object("thing");
    const auto& sprite = thing.add<SpriteRenderer>(SpriteDef{});
    const auto& camera = thing.add<Camera>({.viewport = {{0.1f, 0.2f}, {0.6f, 0.7f}}});
    thing.add<shell::AdjustSortingOrder>();
    thing.add<shell::BallThrower>();
    thing.add<shell::CamSetAccToInternet>();
    thing.add<shell::Turnoff>();
    player.add<shell::HideitAfter>(2.5f);
    // Stops just short of Turnoff's two seconds. The script then goes on to 2.1 seconds, when
    // thing is hidden but player is not, and to 2.6, past the player's 2.5.
    app->wait(1.9f);
    EXPECT_EQ(thing.position(), Vec3(1, 2, 3));
    EXPECT_EQ(sprite.sorting_layer, SortingLayer::UI);
    EXPECT_EQ(camera.viewport, (Rect{{0, 0.2f}, {1, 1.2f}}));
    play(
        "expect shown thing\nwait 0.2\nexpect hidden thing\nexpect shown player\nwait 0.5\nexpect hidden "
        "player");
    EXPECT_THAT(shell::MemoryUsageDisplay::label(),
                testing::MatchesRegex("Memory Used: [0-9]+ MB\n.*Unused Reserved: [0-9]+ MB"));
}

}  // namespace
