/*
 * Plays taps and slides on the running games and checks the typed text, the cap heights and the
 * wrapped page. Each test starts from game 25 with its text cut down to the caret, so the expected
 * strings do not depend on the scene's opening words.
 */
#include "games/presstoys/keyboard/keyboard.hpp"

#include "tests/support/app_test.hpp"

namespace games::keyboard {
namespace {

class Typing : public support::AppTest {
protected:
    Typing() {
        app->open(25);
        typed() = "|";
    }

    static std::string& typed() { return game_root().get<Keyboard>().textOnScreen->text; }
    float cap_height(std::string_view key) {
        return app->get(key).get<KeyboardButton>().buttonToPress->local_position().y;
    }
};

TEST_F(Typing, KeysEditTheTextBeforeTheCaret) {
    const std::pair<const char*, const char*> steps[] = {{"Keydelete", "|"},   {"KeyA", "A|"},
                                                         {"KeyA", "AA|"},      {"Keyreturn", "AA\n|"},
                                                         {"Keydelete", "AA|"}, {"Keyspace", "AA |"}};
    for (const auto& [key, text] : steps) {
        app->tap(key);
        // As long as the default PressTime, so that the second tap on KeyA is not taken for a
        // repeat of the first.
        app->wait(0.1f);
        EXPECT_EQ(typed(), text) << key;
    }
    // Delete needs exactly one touch, and KeyB follows only the first finger, which is elsewhere.
    play("down 0 Keydelete\ndown 1 KeyB\nwait 0.3");
    EXPECT_EQ(typed(), "AA |") << "two fingers delete nothing";
}

TEST_F(Typing, AFingerTypesEachKeyOnceAndHoldsDownOnlyTheOneItIsOn) {
    play("down 0 KeyH\nwait 1\nmove 0 KeyI\nwait 1");
    EXPECT_EQ(typed(), "HI|");
    EXPECT_FLOAT_EQ(cap_height("KeyH"), KeyboardButton::rest_height);
    EXPECT_FLOAT_EQ(cap_height("KeyI"), KeyboardButton::pressed_height);
    // KeyI rises only if the ray now hits some other object, since a miss changes nothing.
    play("move 0 0.5 0.97\nwait 1");
    EXPECT_FLOAT_EQ(cap_height("KeyI"), KeyboardButton::rest_height);
}

TEST_F(Typing, TheQuickestTapStillSinksItsKey) {
    play("down 0 KeyQ");
    app->run_frame();
    app->lift(0);
    EXPECT_TRUE(app->wait_until([&] { return cap_height("KeyQ") < 0.01f; }, 0.2f));
    // Leaves time for the 0.1 s stroke and the 0.25 s rise.
    app->wait(0.5f);
    EXPECT_FLOAT_EQ(cap_height("KeyQ"), KeyboardButton::rest_height);
}

TEST_F(Typing, ALongTextStaysOnThePageWithItsEndShowing) {
    for (const auto& [game, sheet] : {std::pair{25, "Screen"}, {61, "Paper"}}) {
        app->open(game);
        // The run of 200 letters has no space, so it can only be broken within the word.
        typed() = std::string(200, 'W') + "\n\nAND THEN A FEW SHORT WORDS|";
        app->wait(1);
        EXPECT_TRUE(app->text("Page").ends_with("WORDS|"));
        const Bounds sheet_bounds = app->get(sheet).get<MeshRenderer>().bounds();
        const Bounds words = drawn_bounds(app->get("Page"));
        EXPECT_TRUE(sheet_bounds.contains(words.min) && sheet_bounds.contains(words.max)) << game;
    }
}

}  // namespace
}  // namespace games::keyboard
