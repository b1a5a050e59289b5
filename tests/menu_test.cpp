/*
 * Plays scripted taps, swipes and back presses on the menu and checks the outcome in game state,
 * settings, toasts and opened links. Each test begins on a fresh data folder, and restart() keeps
 * that folder, which is how the tests tell stored state from state held only in memory. The
 * EachChannel tests run once for each of two channels, while the Menu tests use the default start.
 */
#include "app/catalogue.hpp"
#include "shell/page_swiper.hpp"
#include "tests/support/app_test.hpp"

namespace {

using namespace engine;
using app::Channel;
using playtest::Driver;
using testing::ElementsAre;
using testing::HasSubstr;

using Menu = support::AppTest;

struct EachChannel : support::AppTest, testing::WithParamInterface<Channel> {
    EachChannel() : AppTest({.channel = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Menu, EachChannel, testing::Values(Channel::Test, Channel::Google),
                         [](const auto& info) { return info.param == Channel::Test ? "Test" : "Google"; });

TEST_P(EachChannel, SwipePlayUnlockAndFindItUnlockedAfterARestart) {
    play(R"(drag 0.8 0.5 0.2 0.5 0.3
            wait 0.6
            drag 0.2 0.5 0.8 0.5 0.3
            wait 0.6
            tap Game4
            expect state game 4
            tap Bubble0
            expect text Counter 1
            tap WrapLock2
            await setting wrapper2 1
            wait 5
            tap BackButton
            expect state game 0)");
    // The channel has to be given again, because restart() without an argument uses a default
    // definition.
    restart({.channel = GetParam()});
    play("tap Game4\nexpect hidden WrapLock2\nexpect shown WrapLock3");
}

TEST_P(EachChannel, ALockedGameStartsAfterItsVideoAndLosesItsBadge) {
    // The list counts from 0, so its 3 stands for game 4 with Lock4 and Unlocked4. The badges are
    // refreshed by hand because the list changes after the start.
    hub().firsttoeightunlock = {3};
    hub().CheckRewardedSymbolActivation();
    play(
        "expect shown Lock4\ntap Game4\nawait state game 4\nexpect setting Unlocked4 1\nwait 2\nback\nexpect "
        "hidden Lock4");
}

TEST_F(Menu, EveryIconStartsItsGame) {
    const auto& swiper = app->get("Pages").get<shell::PageSwiper>();
    // Without this the third return to the menu would bring up the ReviewPanel.
    settings().set_int("rtus", 1);
    for (const app::CatalogueEntry& entry : app::catalogue()) {
        const std::string icon = fmt::format("Game{}", entry.number);
        // An icon whose centre lies past the right edge is on a later page. A single swipe has to
        // reach it, so the catalogue must list the games in page order.
        if (Driver::centre_of(app->get(icon)).x > screen().width())
            play("drag 0.8 0.5 0.2 0.5 0.2\nwait 0.6");
        app->tap(icon);
        ASSERT_EQ(Driver::running_game(), entry.number);
        EXPECT_EQ(hub().GameOnPlay->name, entry.template_name() + "(Clone)");
        app->tap("BackButton");
    }
    EXPECT_EQ(swiper.currentPage, swiper.totalPages);
}

TEST_F(Menu, AShortSwipeGlidesBackAndTheFirstPageIsAnEnd) {
    const Object& pages = app->get("Pages");
    // The first drag covers 0.6 - 0.41 = 0.19 of the width, too little to turn the page. The
    // second covers 0.5 but pulls back from the first page.
    for (const char* swipe : {"drag 0.6 0.5 0.41 0.5 0.3", "drag 0.2 0.5 0.7 0.5 0.3"}) {
        play(swipe);
        play("wait 0.6\nexpect shown Page1\nexpect state game 0");
        EXPECT_EQ(pages.local_position().x, 0);
    }
}

TEST_F(Menu, EveryWayOutRestoresTheEngineAndRemovesTheDice) {
    for (const char* way_out : {"tap BackButton", "back", "tap RandomButton"}) {
        app->open(16);
        // The reference turns false once the object is destroyed, so it can still be tested after
        // the game has gone.
        const Ref<Object> die = app->get("Die(Clone)");
        game_time().scale = 0;
        game_time().step = 0.008f;
        physics().gravity = {};
        input().multi_touch = false;
        ambient_light().ground = palette::black;
        // The other games become empty, so one started by RandomButton cannot disturb the engine
        // state checked below. Game 16 is kept because the next pass opens it again.
        for (Template& game : hub().MyGames) {
            if (game.build && game.name != "G16-CountDiceScore") game = {"Empty", [](Object&) {}};
        }
        play(way_out);
        EXPECT_FALSE(die) << way_out;
        EXPECT_EQ(game_time().scale, 1);
        EXPECT_EQ(game_time().step, GameTime::default_step);
        EXPECT_EQ(physics().gravity, Physics::default_gravity);
        EXPECT_TRUE(input().multi_touch);
        EXPECT_EQ(input().gyroscope_enabled, Driver::running_game() == 16);
        EXPECT_EQ(ambient_light().ground, palette::white);
    }
}

TEST_F(Menu, ARandomPickNeverRepeatsAndSkipsTheLockedEight) {
    for (Template& game : hub().MyGames) game = {"Empty", [](Object&) {}};
    std::set<int> picked;
    for (int i = 0, last = 0; i < 600; ++i) {
        hub().RandomGameFn();
        // std::exchange returns the previous pick and stores the new one in last, so each check
        // compares two picks in a row, the first of them with 0.
        EXPECT_NE(std::exchange(last, Driver::running_game()), Driver::running_game());
        picked.insert(last);
    }
    // With 57 games to draw from, 600 picks give each about ten chances.
    EXPECT_EQ(picked.size(), 57u);
    for (const int locked : {5, 13, 15, 19, 31, 33, 38, 45}) EXPECT_FALSE(picked.contains(locked));
}

TEST_F(Menu, TheThirdBackOffersARatingOnce) {
    play(
        "repeat 2\ntap Game4\ntap BackButton\nend\nexpect hidden ReviewPanel\ntap Game4\ntap "
        "BackButton\nwait 0.5");
    play(
        "expect setting giverate 5\ntap Star3\ntap SubmitRating\nexpect setting rtus 1\nexpect hidden "
        "ReviewPanel");
    EXPECT_THAT(app->phone().record().toasts, ElementsAre("Thank you for your feedback."));
    EXPECT_THAT(app->phone().record().opened_urls, testing::IsEmpty());
    restart();
    play("repeat 3\ntap Game4\ntap BackButton\nend\nexpect hidden ReviewPanel");
}

TEST_F(Menu, SoundAndVibrationAreStoredAndObeyed) {
    play(
        "open 1\nwait 0.5\ntap Bubble0\nexpect state haptics 1\ntap VibrationButton\ntap Bubble1\nexpect "
        "state haptics 1");
    // With vib at 0, Bubble1 has left the haptics count at 1. A stored Sound of 2 makes the next
    // start paused, and 3 lets it play again.
    play("expect setting vib 0\ntap ButtonSound\nexpect setting Sound 2");
    restart();
    EXPECT_TRUE(audio().paused);
    play("tap TrayButton\nwait 0.4\ntap TraySound\nexpect setting Sound 3");
    EXPECT_FALSE(audio().paused);
}

TEST_F(Menu, TheTrayLeadsToQuotesLinksSharingAndExit) {
    play(
        "tap TrayButton\nwait 0.4\ntap TrayShare\ntap TrayRate\ntap TrayMore\ntap TrayPrivacy\ntap "
        "TrayQuotes\nwait 0.4");
    const desktop::Phone::Record& record = app->phone().record();
    EXPECT_THAT(record.shared, ElementsAre("Serevo\nhttps://store.example.com/apps/serevo"));
    EXPECT_THAT(record.opened_urls,
                ElementsAre(HasSubstr("apps"), HasSubstr("developers"), HasSubstr("privacy")));
    EXPECT_EQ(app->text("QuoteText"), hub().rcquote);
    // The back press closes the QuitPanel that TrayExit opened and requests nothing; the next one,
    // below, opens it again.
    play(
        "tap WeekTab\nexpect hidden QuoteText\nexpect shown WeeklyQuote10\ntap CloseButton\ntap "
        "TrayExit\nback\nexpect hidden QuitPanel");
    EXPECT_FALSE(record.quit_requested);
    play("back\nwait 0.4\ntap QuitYes");
    EXPECT_TRUE(record.quit_requested);
}

TEST_F(Menu, OnboardingNeedsTwoLettersAndAReason) {
    // É is one letter but two bytes in UTF-8, so a count of bytes would let it pass. The a is
    // added to it and makes two letters.
    play(R"(tap TrayButton
            wait 0.4
            tap TrayAboutYou
            wait 0.4
            tap BeginButton
            wait 0.4
            tap NameInput
            type É
            tap NameNext
            expect hidden ReasonPanel
            tap NameInput
            type a
            tap NameNext
            wait 0.4
            expect hidden ReasonNext
            tap Others
            expect shown OtherInput
            tap ReasonNext
            expect setting tavelsv 1)");
}

}  // namespace
