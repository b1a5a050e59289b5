/*
 * Plays the colour-word game through its own screen and checks the rules that a player sees: one
 * odd button per question, a fair tally, and no leftovers after going back. The fixture opens the
 * game, and its helper reads the live manager, so the tests find the odd button whatever was
 * drawn. The last test needs no app and checks the table of inks alone.
 */
#include "games/boardpuzzles/wordcolour/inks.hpp"
#include "games/boardpuzzles/wordcolour/word_color_match_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::wordcolour {
namespace {

struct WordColour : support::AppTest {
    WordColour() { play("open 33\nwait 0.5"); }

    /// The buttons whose ink is not what their word says.
    static std::vector<int> fibs() {
        const wordColorMatchManager& game = *wordColorMatchManager::instance;
        std::vector<int> found;
        for (int i = 0; i < std::ssize(game.hardbtns); ++i) {
            // The word's place in the list of names is also the place of the ink that it should
            // have.
            const auto word =
                std::ranges::find(game.allColorsNames, game.hardbtns[i]->text) - game.allColorsNames.begin();
            if (game.hardbtns[i]->style.colour != game.allcolors.at(word)) found.push_back(i);
        }
        return found;
    }
};

TEST_F(WordColour, EachQuestionHasOneFibAndOnlyThatIsRight) {
    play("tap HardButton\nwait 0.5\nexpect setting mode 1");
    for (int question = 0; question < 12; ++question) {
        ASSERT_EQ(fibs().size(), 1u);
        // Questions 3, 7 and 11 get the button after the odd one, with 8 wrapping round to 0. That
        // makes the 3 wrong and 9 right answers expected below.
        const std::string button = fmt::format("Answer{}", (fibs().front() + (question % 4 == 3)) % 9);
        app->tap(button);
        // The second tap must be ignored, or the two totals would come to more than twelve.
        app->tap(button);
        app->wait(2);
    }
    play("expect text Right Right : 9\nexpect text Wrong Wrong : 3");
}

TEST_F(WordColour, GoingBackCancelsThePendingQuestionAndTheResults) {
    play(
        "tap EasyButton\nwait 0.5\ntap Answer0\ntap ModeButton\nwait 3\nexpect shown ModeChoice\nexpect "
        "hidden EasyPanel");
    play("tap EasyButton\nwait 45\nawait shown TimeUp");
    // Leaves after the time-up sign but before the results, so a panel still on its way would turn
    // up during the next wait.
    wordColorMatchManager::instance->backbtn();
    play("wait 2\nexpect hidden ResultPanel");
}

TEST(WordColourInks, EveryInkReadsOnTheGlassAndNoTwoLookAlike) {
    // Large bold words need 3:1 against what is behind them.
    constexpr float least_contrast = 3, least_difference = 0.2f;
    for (const Ink& ink : inks)
        EXPECT_GE(contrast_ratio(ink.colour, glass_behind_words), least_contrast) << ink.name;
    for (const Ink& a : inks) {
        for (const Ink& b : inks) {
            // Compared by address, so two entries with the same colour still fail.
            if (&a == &b) continue;
            const float difference =
                glm::length(Vec3{a.colour.r - b.colour.r, a.colour.g - b.colour.g, a.colour.b - b.colour.b});
            EXPECT_GT(difference, least_difference) << a.name << " and " << b.name;
        }
    }
    // Black on white is 21:1, the highest ratio there is, which checks the measure itself.
    EXPECT_NEAR(contrast_ratio(palette::white, rgb(0x000000)), 21, 0.01f);
}

}  // namespace
}  // namespace games::wordcolour
