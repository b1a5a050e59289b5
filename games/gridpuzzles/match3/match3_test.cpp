/*
 * Plays the game inside a running app and checks scans, scores, hints, shuffles and drags against
 * boards laid by hand. The fixture opens the game and waits for a full, idle board; a test then
 * lays its gems with lay(), swipes or taps, and reads the result from the statics of Board, Hint
 * and the manager. Score and board are shared through those singletons, so a test with more than
 * one game calls StartGame() and settle() before it lays the next board.
 */
#include "games/gridpuzzles/match3/board.hpp"
#include "games/gridpuzzles/match3/hint.hpp"
#include "games/gridpuzzles/match3/match3_manager.hpp"
#include "games/gridpuzzles/match3/touch_system.hpp"
#include "tests/support/app_test.hpp"

namespace games::match3 {
namespace {

// Flower is left out, so the flowers that a test lays can match only each other.
constexpr std::array background_kinds{GemType::Milk,  GemType::Apple,   GemType::Orange,
                                      GemType::Bread, GemType::Lettuce, GemType::Coconut};

struct SnackMatch : support::AppTest {
    SnackMatch() {
        app->open(32);
        settle();
    }

    // Waits for 36 gems on an idle board. The size is tested as well as the cells, because the
    // loop finds nothing missing on an empty board. A failure ends this helper only; a test body
    // that called it goes on.
    void settle() {
        const auto filled = [] {
            for (int i = 0; i < Board::gemBoard.size(); ++i)
                if (!Board::gemBoard.at(i)) return false;
            return Board::gemBoard.size() == 36 && !Board::is_busy();
        };
        ASSERT_TRUE(app->wait_until(filled));
    }
    static Board& board() { return *Board::instance(); }
    static Match3Objs_Manager& manager() { return *Match3Objs_Manager::instance(); }
    // The cell must hold a gem, since the pointer is followed without a test.
    static Item& gem(IVec2 cell) { return *Board::GetGem(cell); }

    /// A board with no match and no move, made of six kinds, with flowers and Blenders ('X') laid over it.
    void lay(const std::vector<std::pair<IVec2, char>>& overrides) {
        // The index grows by 1 along a row and by 2 up a column, so neighbours always differ:
        // (0,0), (1,0), (2,0) are Milk, Apple, Orange, and (0,0), (0,1), (0,2) are Milk, Orange,
        // Lettuce.
        for (int x = 0; x < Board::width(); ++x)
            for (int y = 0; y < Board::height(); ++y)
                gem({x, y}).SetType(
                    *GameData::GemOfType(background_kinds[static_cast<std::size_t>((x + 2 * y) % 6)]));
        for (const auto& [cell, kind] : overrides) {
            if (kind == 'F') {
                gem(cell).SetType(*GameData::GemOfType(GemType::Flower));
                continue;
            }
            // A Blender comes from a template of its own, so the gem in the cell is replaced;
            // SetType is enough for a flower.
            destroy(gem(cell).object());
            float creating = 0;
            board().CreateGem(cell.x, cell.y, *GameData::GemOfType(GemType::Milk),
                              Board::GetWorldPosition(cell), 0, creating, GameData::GetSpecialGem("Blender"));
        }
        app->wait(0.5f);
        // As at the end of an update: the trial swaps of the search leave marks on the Blenders.
        Hint::FindHints();
        Board::EndUpdatingBoard.raise();
    }
    // The path is a whole cell long, beyond the three quarters at which a drag turns into a swap.
    void swipe(IVec2 from, IVec2 to) { app->drag({on_screen(from), on_screen(to)}, 0.25f); }
    static Vec2 on_screen(IVec2 cell) {
        return Vec2(main_camera().world_to_screen(Board::GetWorldPosition(cell)));
    }
    /// The score after the first pass of a move.
    int first_points() {
        // The score must be 0 before the move; otherwise the wait ends at once with the old
        // points. Reading at the first change keeps later cascades out of the number.
        EXPECT_TRUE(app->wait_until([] { return Match3Objs_Manager::score() > 0; }, 3));
        return Match3Objs_Manager::score();
    }
    // Counts the objects under the board, not its cells, so a gem left behind by a clear or a new
    // game shows up as a 37th.
    int gem_count() const { return static_cast<int>(board().object().find_below<Item>().size()); }
};

TEST_F(SnackMatch, ScansFindRunsAndCrossingsFromAnyOfTheirGems) {
    lay({{{0, 0}, 'F'},
         {{1, 0}, 'F'},
         {{2, 0}, 'F'},
         {{2, 1}, 'F'},
         {{2, 2}, 'F'},  // an L of five
         {{0, 4}, 'F'},
         {{1, 4}, 'F'},
         {{2, 4}, 'F'},
         {{1, 5}, 'F'}});  // a run with a pair on it
    // The scan starts at the end of the L: three across and three up share (2,0), which gives 3 +
    // 3 - 1 = 5 gems. The starting gem stays first while the pivot moves to the corner.
    const Match corner = gem({0, 0}).GetMatch();
    EXPECT_EQ(corner->type, Cross);
    EXPECT_EQ(corner->matches().size(), 5u);
    EXPECT_EQ(corner->matches().front().get(), &gem({0, 0}));
    EXPECT_EQ(corner->pivot(), &gem({2, 0}));

    // The pair (1,4), (1,5) is too short to count as a run up, so this stays a plain run of three.
    const Match run = gem({1, 4}).GetMatch();
    EXPECT_EQ(run->type, Horizontal);
    EXPECT_EQ(run->GetScore(), 3);
    const std::vector<Item*> order{&gem({1, 4}), &gem({0, 4}), &gem({2, 4})};
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(run->matches()[i].get(), order[i]);
    EXPECT_EQ(run->GetFallPositions(), (std::vector<IVec2>{{1, 4}, {0, 4}, {2, 4}}));

    // Started from the middle, the column still reports its lowest cell, (2,0).
    const Match column = Board::GetVerticalMatch(gem({2, 1}), gem({2, 1}).validateGem());
    EXPECT_EQ(column->GetFallPositions(), (std::vector<IVec2>{{2, 0}}));

    // The row at y = 4 and the column at x = 2, which ends at y = 2, have no gem in common.
    const Match apart = Matching_Information::JoinCrossedMatches(run, column);
    EXPECT_FALSE(apart->isValid());
    EXPECT_EQ(run->GetScore(), 3) << "a failed merge leaves its inputs alone";
    EXPECT_TRUE(gem({0, 2}).GetMatch()->matches().size() == 1 && !gem({0, 2}).GetMatch()->isValid());
}

TEST_F(SnackMatch, ASwapThatMatchesNothingFliesBack) {
    lay({});
    const GemType left = gem({0, 0}).type(), right = gem({1, 0}).type();
    swipe({0, 0}, {1, 0});
    app->wait(1);
    EXPECT_FALSE(Board::is_busy());
    // gem() asks the board, so the kinds show that its records went back; the position shows that
    // the gem on screen did too.
    EXPECT_EQ(gem({0, 0}).type(), left);
    EXPECT_EQ(gem({1, 0}).type(), right);
    EXPECT_EQ(gem({0, 0}).object().position(), Board::GetWorldPosition({0, 0}));
    EXPECT_EQ(Match3Objs_Manager::score(), 0);
}

TEST_F(SnackMatch, MovesScoreTheirGemsTimesTheComboCounter) {
    struct Case {
        std::vector<std::pair<IVec2, char>> flowers;
        std::vector<std::pair<IVec2, GemType>> others;
        IVec2 from, to;
        int points;
        std::string combo, multiplier, message;
    };
    // In the first case the swap completes three flowers: 3 gems times 1. In the second it also
    // sends an apple up to (2,1), which completes a second row: 6 gems times 2 make 12. The label
    // shows the 6 before multiplying.
    const std::vector<Case> cases{
        {{{{0, 0}, 'F'}, {{1, 0}, 'F'}, {{2, 1}, 'F'}}, {}, {2, 1}, {2, 0}, 3, "+3", "", "Yummy!"},
        {{{{0, 0}, 'F'}, {{1, 0}, 'F'}, {{2, 1}, 'F'}},
         {{{0, 1}, GemType::Apple}, {{1, 1}, GemType::Apple}, {{2, 0}, GemType::Apple}},
         {2, 1},
         {2, 0},
         12,
         "+6",
         " x2",
         "Tasty!"},
    };
    for (const Case& each : cases) {
        manager().StartGame();
        settle();
        lay(each.flowers);
        for (const auto& [cell, kind] : each.others) gem(cell).SetType(*GameData::GemOfType(kind));
        swipe(each.from, each.to);
        EXPECT_EQ(first_points(), each.points);
        EXPECT_EQ(manager().comboScoreText->text, each.combo);
        EXPECT_EQ(manager().comboMultiplierText->text, each.multiplier);
        EXPECT_EQ(manager().msgText->text, each.message);
        settle();
        EXPECT_EQ(gem_count(), 36);
    }
}

TEST_F(SnackMatch, ACrossingLeavesABlenderAtItsCorner) {
    // Moving the flower from (3,0) to (2,0) completes row and column together. The corner is on
    // the bottom row, so the new Blender has nowhere to fall.
    lay({{{0, 0}, 'F'}, {{1, 0}, 'F'}, {{3, 0}, 'F'}, {{2, 1}, 'F'}, {{2, 2}, 'F'}});
    swipe({3, 0}, {2, 0});
    EXPECT_EQ(first_points(), 5);
    settle();
    EXPECT_EQ(gem({2, 0}).type(), GemType::Special);
    EXPECT_EQ(gem_count(), 36);
}

TEST_F(SnackMatch, BlendersClearTheirRowAndColumnAndSetEachOtherOff) {
    lay({{{2, 2}, 'X'}});
    swipe({2, 2}, {3, 2});
    // Six cells of row 2 and six of column 3, less the shared one, make 11.
    EXPECT_EQ(first_points(), 11 * 5) << "its row and column, at a combo of five";
    settle();

    manager().StartGame();
    settle();
    lay({{{1, 2}, 'X'}, {{4, 2}, 'X'}});
    swipe({1, 2}, {2, 2});
    // Together the crosses cover 16 cells, the six of row 2 and five more in each of columns 2 and
    // 4, and each cell scores once: 16 * 5 = 80.
    EXPECT_EQ(first_points(), (9 + 7) * 5) << "the second one's cross leaves out what the first one took";
    settle();
    EXPECT_EQ(gem_count(), 36);
}

TEST_F(SnackMatch, TheHintButtonShowsAndHidesTheOnlyMove) {
    lay({{{0, 0}, 'F'}, {{1, 0}, 'F'}, {{2, 1}, 'F'}});
    // lay() has already run the search. The one move takes the flower at (2,1) down to (2,0),
    // beside the other two.
    ASSERT_EQ(Hint::instance()->hints.size(), 1u);
    const auto& only = *Hint::instance()->hints.front();
    EXPECT_EQ(only.gem.get(), &gem({2, 1}));
    ASSERT_EQ(only.swaps.size(), 1u);
    EXPECT_EQ(only.swaps.front().get(), &gem({2, 0}));

    app->tap("HintButton");
    EXPECT_TRUE(gem({2, 1}).animator->get_bool("hinting"));
    EXPECT_TRUE(gem({2, 0}).animator->get_bool("hinting"));
    app->tap("HintButton");
    EXPECT_FALSE(Hint::isShowing());
    EXPECT_FALSE(gem({2, 1}).animator->get_bool("hinting"));
}

TEST_F(SnackMatch, AHintShowsItselfAfterThirtySecondsWithoutAMove) {
    lay({{{0, 0}, 'F'}, {{1, 0}, 'F'}, {{2, 1}, 'F'}});
    swipe({0, 3}, {1, 3});  // fails, and holds the timer back only while it flies
    app->wait(20);
    EXPECT_FALSE(Hint::isShowing());
    // The swipe's 0.25 seconds, the 20 waited and at most 10 more put the hint about thirty
    // seconds after the board was laid.
    EXPECT_TRUE(app->wait_until([] { return Hint::isShowing(); }, 10));
    EXPECT_TRUE(gem({2, 1}).animator->get_bool("hinting"));
}

TEST_F(SnackMatch, ShuffleAndHintWaitForABusyBoard) {
    lay({{{0, 0}, 'F'}, {{1, 0}, 'F'}, {{2, 1}, 'F'}});
    // The touch is fed in frame by frame, so the checks run while the two gems are still in
    // flight.
    app->touch(0, TouchPhase::Began, on_screen({4, 4}));
    app->run_frame();
    app->touch(0, TouchPhase::Moved, on_screen({5, 4}));
    app->run_frame();
    app->lift(0);
    app->run_frame();
    ASSERT_TRUE(Board::is_busy());
    std::vector<GemType> before;
    for (int x = 0; x < 6; ++x) before.push_back(gem({x, 0}).type());
    manager().shuffle();
    manager().Hintftn();
    EXPECT_FALSE(Hint::isShowing());
    settle();
    // The failed swap is in row 4, so row 0 could change only through a shuffle.
    for (int x = 0; x < 6; ++x) EXPECT_EQ(gem({x, 0}).type(), before[static_cast<std::size_t>(x)]);
}

TEST_F(SnackMatch, ButtonsWaitForABoard) {
    board().RemoveAllGems();  // as a new game does, before it fills the board again
    // No frame runs between here and the check, so the flag can become true only through the two
    // calls below.
    TouchSystem::cancel = false;
    manager().shuffle();
    manager().Hintftn();
    EXPECT_FALSE(TouchSystem::cancel) << "no shuffle started";
    EXPECT_FALSE(Hint::isShowing());
    manager().StartGame();
    settle();
    EXPECT_EQ(gem_count(), 36);
}

TEST_F(SnackMatch, AShuffleSettlesEveryGemOnItsCell) {
    app->tap("ShuffleButton");
    EXPECT_TRUE(Board::is_busy());
    settle();
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            EXPECT_EQ(gem({x, y}).position, (IVec2{x, y}));
            EXPECT_EQ(gem({x, y}).object().position(), Board::GetWorldPosition({x, y}));
        }
    }
    lay({});
    EXPECT_FALSE(Hint::hasHints());
    // Updating a laid board without a move has to end in a shuffle, as no gem matches.
    Board::UpdateBoard();
    settle();
    EXPECT_TRUE(Hint::hasHints()) << "a board with no move shuffles until it has one";
}

TEST_F(SnackMatch, AMoveToWhereAGemStandsTakesOnlyItsDelay) {
    Item& still = gem({3, 3});
    const Vec3 here = still.object().position();
    EXPECT_EQ(still.MoveTo(here, manager().fallSpeed, 0.5f), 0.5f);
    // Distance over speed would be 0 / 0 here, which is not a number and equals nothing, so a zero
    // distance needs its own answer.
    EXPECT_EQ(still.MoveTo(here, 0, 0), 0) << "as a shuffle asks of a gem that lands on its own cell";
    app->wait(0.6f);
    EXPECT_EQ(still.object().position(), here);
}

TEST_F(SnackMatch, ANewGameReplacesTheOldGems) {
    manager().StartGame();
    settle();
    EXPECT_EQ(gem_count(), 36);
    manager().StartGame();
    app->run_frame();
    // One frame after the last start the board is still being filled; the two starts must not both
    // leave their gems.
    manager().StartGame();
    settle();
    EXPECT_EQ(gem_count(), 36);
    EXPECT_EQ(Match3Objs_Manager::score(), 0);
}

TEST_F(SnackMatch, ADragSwapsOnceThePointerIsThreeQuartersOfACellAway) {
    lay({});
    struct Case {
        IVec2 cell;
        Vec2 offset;
        std::optional<Vec2> heading;
    };
    // The limit itself, 0.75, does not swap, but 0.76 does. The diagonal is about 0.85 long, and
    // its tie between the axes goes to the vertical. The last case points off the board, where
    // there is no neighbour.
    for (const auto& [cell, offset, heading] :
         {Case{{2, 2}, {0.75f, 0}, {}}, Case{{2, 2}, {0.76f, 0}, Vec2{1, 0}},
          Case{{2, 2}, {-0.6f, -0.6f}, Vec2{0, -1}}, Case{{5, 2}, {1, 0}, {}}}) {
        Item& held = gem(cell);
        const Vec3 start = held.object().position();
        TouchSystem::touchPosition = start + Vec3(offset, 0);
        held.TouchDrag();
        // At a swapSpeed of 9, a gem covers about 0.45 of its one-unit step in this time, so it is
        // still on its way out.
        app->wait(0.05f);
        EXPECT_EQ(Board::is_busy(), heading.has_value()) << offset.x << " " << offset.y;
        if (heading) {
            EXPECT_GT(glm::dot(Vec2(held.object().position() - start), *heading), 0);
        }
        // The swap fails and flies back, which lets the next case use the same cell.
        settle();
    }
}

}  // namespace
}  // namespace games::match3
