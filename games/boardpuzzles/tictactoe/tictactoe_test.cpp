/*
 * Checks the rules on literal grids, then the manager inside the running app, with random taps on
 * each frame and with a scripted tie.
 */
#include "games/boardpuzzles/tictactoe/tic_tac_toe_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::tictactoe {
namespace {

TEST(TicTacToeRules, TheComputerBlocksOnlyNeighboursAndTheLaterOfTwoLinesWins) {
    EXPECT_EQ(blocking_move({1, 1, 0, 1, 0, 0, 0, 0, 0}), 2);
    // Box 2 is taken, so the row no longer matches and the pair 0 and 3 leads to 6.
    EXPECT_EQ(blocking_move({1, 1, 2, 1, 0, 0, 0, 0, 0}), 6);
    // Boxes 0 and 2 are not neighbours, so the empty box between them is not reported.
    EXPECT_EQ(blocking_move({1, 0, 1, 2, 2, 0, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(find_win({1, 1, 1, 1, 2, 2, 1, 2, 2})->line, 3);
}

using TicTacToe = support::AppTest;

TEST_F(TicTacToe, NobodyMovesTwiceHoweverFastTheTaps) {
    app->open(3);
    auto& game = hub().GameOnPlay->get<TicTacToeManager>();
    for (int frame = 0; frame < 3000; ++frame) {
        game.CliccaHotspot(rng().below(9));
        app->run_frame();
        // The player begins, so the counts are level or the player is one ahead.
        ASSERT_THAT(std::ranges::count(game.Boxes, player) - std::ranges::count(game.Boxes, computer),
                    testing::AnyOf(0, 1));
    }
}

TEST_F(TicTacToe, AFullBoardIsATieAndIsCleared) {
    app->open(3);
    // A mark in box 8 fills the grid without completing a line. The wait of 1.6 s then outlasts
    // the reset at 1.5.
    hub().GameOnPlay->get<TicTacToeManager>().Boxes = {1, 2, 1, 1, 2, 2, 2, 1, 0};
    play(
        "tap Box8\nexpect shown Tie\nwait 1.6\nexpect hidden Tie\nexpect hidden Loading\ntap Box8\nexpect "
        "shown Cross");
}

}  // namespace
}  // namespace games::tictactoe
