/*
 * Plays one full game through the app, with seven right guesses and three wrong ones, and checks
 * the percentage shown at the end.
 */
#include "games/boardpuzzles/luckfinder/luck_finder_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::luckfinder {
namespace {

using LuckFinder = support::AppTest;

TEST_F(LuckFinder, OnlyTheFirstTimelyTapOfEachRoundCounts) {
    app->open(43);
    const luckFinderManager& game = *luckFinderManager::lfminstance;
    const auto tap_card = [&](int offset) {
        app->tap(fmt::format("Card{}", (game.randomFinal + offset) % 3));
    };
    for (int round = 0; round < luckFinderManager::rounds; ++round) {
        EXPECT_TRUE(game.firstSR->sprite != game.secondSR->sprite &&
                    game.secondSR->sprite != game.thirdSR->sprite &&
                    game.firstSR->sprite != game.thirdSR->sprite);
        const bool guesses_right = round < 7;
        // The bool serves as the offset: false is 0, the hidden picture's own card, and true is 1,
        // the next place round. Counting the early or late taps instead would give 30 %, not 70.
        tap_card(guesses_right);  // too early
        ASSERT_TRUE(app->wait_until([&] { return game.clickenable; }));
        tap_card(!guesses_right);
        tap_card(guesses_right);  // too late
        app->wait(3.4f);
    }
    EXPECT_EQ(app->text("Result"), "LUCK 70 %");
}

}  // namespace
}  // namespace games::luckfinder
