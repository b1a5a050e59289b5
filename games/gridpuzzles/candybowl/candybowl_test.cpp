/*
 * Checks the puzzle in two halves: the grid model alone on small hand-drawn boards, then the
 * running game on its physics. The fixture opens the game, counts its wins and turns grid
 * directions into drags on the screen, while its helpers read the shipped plans to find free
 * cells. The halves meet where the model picks a free or blocked way for a swipe, and where the
 * shipped solutions are played out. Many waits are tied to the game's timings: half a second for a
 * slide, 0.2 before the counter shows, a second from win to next level.
 */
#include "engine/storage/files.hpp"
#include "games/gridpuzzles/candybowl/blocks.hpp"
#include "games/gridpuzzles/candybowl/bowl_manager.hpp"
#include "games/gridpuzzles/candybowl/plan.hpp"
#include "tests/support/app_test.hpp"

namespace games::candybowl {
namespace {

constexpr int game_number = 59, level_total = 19;
// A length in units of the logical screen, which is 1080 wide: on a 540 pixel display the 90 units
// are 45 pixels, well past the 20 that a swipe needs.
constexpr float swipe_pixels = 90, swipe_seconds = 0.12f;

std::vector<LevelPlan> shipped_plans() {
    return parse_plans(read_resource("candybowl/levels.txt").value());
}

TEST(CandyBowlShapes, CellsAreRecognisedWithTheirPivot) {
    // In both shapes the corner (4, 4) is the pivot; only the third cell, above it at (4, 5) or
    // below it at (4, 3), tells them apart.
    const std::vector<IVec2> ell{{4, 4}, {3, 4}, {4, 5}}, seven{{4, 4}, {3, 4}, {4, 3}};
    EXPECT_EQ(recognise(ell), (std::pair{BlockKind::Block_LInvert, IVec2{4, 4}}));
    EXPECT_EQ(recognise(seven), (std::pair{BlockKind::Shape7, IVec2{4, 4}}));
    // The bar's pivot is its right end. The crooked pair touches only at a corner, so it matches
    // no shape.
    const std::vector<IVec2> bar{{2, 0}, {1, 0}, {0, 0}}, crooked{{0, 0}, {1, 1}};
    EXPECT_EQ(recognise(bar), (std::pair{BlockKind::Block3x1, IVec2{2, 0}}));
    EXPECT_EQ(recognise(crooked), std::nullopt);
    EXPECT_THROW(layout_of({.rows = {"AA", ".A", "A."}}), std::invalid_argument);
}

TEST(CandyBowlShapes, ABarProbesOnlyFromItsLeadingCells) {
    // The tall bar looks up from its top only; below it the candy does not hold it back.
    Board board(layout_of({.rows = {"...", ".A.", ".A.", ".A.", "c.."}}));
    EXPECT_TRUE(board.can_move(0, Direction::Up));
    // The candy rests at (1, 4) on the bar's top cell (1, 3), right where the upward probe looks.
    EXPECT_FALSE(Board(layout_of({.rows = {".c.", ".A.", ".A.", ".A.", "..."}})).can_move(0, Direction::Up));
    // The candy at (0, 3) rests on the single block at (0, 2). Once the block steps right, the
    // column beneath is open down to row 0, so the candy falls out and the board is won.
    Board lifted(layout_of({.rows = {"c..", "A..", "...", "..."}}));
    lifted.move(0, Direction::Right);
    EXPECT_TRUE(lifted.is_won());
}

TEST(CandyBowlBoard, CandiesKeepToTheirColumnAndAStackIsSeen) {
    // The bar is held by the wall and the frame; once down, it carries its candy, and the candy drops
    // out when the bar leaves its column. The candy on the wall stays put.
    Board board(layout_of({.rows = {"c.c", "#AA", "..."}}));
    EXPECT_FALSE(board.can_move(0, Direction::Left));
    EXPECT_FALSE(board.can_move(0, Direction::Right));
    ASSERT_TRUE(board.can_move(0, Direction::Down));
    // The bar goes from row 1 to row 0 and the candy above it from (2, 2) to (2, 1), where it is
    // still held.
    board.move(0, Direction::Down);
    EXPECT_EQ(board.candy_count(), 2u);
    // Below row 0 counts as wall for a block, though candies fall through there.
    EXPECT_FALSE(board.can_move(0, Direction::Down));
    EXPECT_THROW(board.move(0, Direction::Down), std::logic_error);
    ASSERT_TRUE(board.can_move(0, Direction::Left));
    // The bar now covers (0, 0) and (1, 0), which opens (2, 0) under the candy at (2, 1). The
    // other candy stays at (0, 2), on the wall at (0, 1).
    board.move(0, Direction::Left);
    EXPECT_EQ(board.candy_count(), 1u);
    EXPECT_FALSE(board.is_won());
    EXPECT_FALSE(board.has_stacked_candy());
    EXPECT_TRUE(Board(layout_of({.rows = {".c.", ".c.", ".A."}})).has_stacked_candy());
}

// The running game, opened afresh for each test. The helpers address blocks by their plan letter
// and cells by their grid position, so that the tests need no screen coordinates of their own.
class CandyBowl : public support::AppTest {
protected:
    explicit CandyBowl(playtest::DriverDef def = {}) : AppTest(std::move(def)) {
        // The instance is set when the game starts, so opening must come before the subscription
        // that uses it.
        app->open(game_number);
        game().won.subscribe(game(), [this] { ++wins; });
    }
    static BallinBowlManager& game() { return *BallinBowlManager::instance; }

    void show(int index) {
        game().replace_level(index);
        // Longer than the 0.2 seconds that WaitForCandy takes, so the total and the counter belong
        // to the new level on return.
        play("wait 0.4");
    }
    // The reference belongs to the level on show, which replace_level destroys, so it must be
    // fetched again after a change of level.
    Object& block(char letter) { return *game().inslevel->find(fmt::format("Block{}", letter)); }
    /// A finger from the pivot's cell along a direction.
    void swipe(Object& from, Direction direction, float pixels = swipe_pixels) {
        const Vec3 start = main_camera().world_to_screen(from.position());
        const IVec2 step = step_of(direction);
        // The screen's y grows upward like the grid's, so a grid step can be scaled straight into
        // a drag.
        app->drag({Vec2(start), Vec2(start) + Vec2(step) * pixels}, swipe_seconds);
    }
    void swipe(char letter, Direction direction) { swipe(block(letter), direction); }
    void tap(Object& on) {
        const Vec3 at = main_camera().world_to_screen(on.position());
        app->tap(Vec2(at));
    }
    Vec3 at(char letter) { return block(letter).position(); }
    // The layout as the plan gives it, before any move; it does not follow the blocks around.
    Layout shown_layout() const {
        return layout_of(shipped_plans().at(static_cast<std::size_t>(game().level_index())));
    }
    /// Where a cell of the level on show lies, found from block A, whose pivot the level gives.
    Vec3 world_of(IVec2 cell) {
        const Layout layout = shown_layout();
        const IVec2 pivot = std::ranges::find(layout.blocks, 'A', &PlacedBlock::letter)->pivot;
        // A cell is one world unit wide, so with the pivot at (1, 2) the cell (3, 2) lies two
        // units right of block A. This holds only while A is still at its starting place.
        return at('A') + Vec3(Vec2(cell - pivot), 0);
    }
    /// The first cell from which `length` cells in a row along `step` are all free on the level on show.
    IVec2 free_run(IVec2 step, int length) const {
        const Layout layout = shown_layout();
        // Cells are kept as pairs because the set needs an order for its elements.
        std::set<std::pair<int, int>> taken;
        for (const IVec2 cell : layout.walls) taken.insert({cell.x, cell.y});
        for (const IVec2 cell : layout.candies) taken.insert({cell.x, cell.y});
        for (const PlacedBlock& each : layout.blocks)
            for (const IVec2 offset : shape_of(each.kind).cells)
                taken.insert({each.pivot.x + offset.x, each.pivot.y + offset.y});
        // Cells outside the board are not free, so a run may not cross the edge. With the step {0,
        // -1} and length 2, the first cell is therefore at least in row 1.
        const auto is_free = [&](IVec2 cell) {
            return cell.x >= 0 && cell.x < layout.width && cell.y >= 0 && cell.y < layout.height &&
                   !taken.contains({cell.x, cell.y});
        };
        for (int y = 0; y < layout.height; ++y)
            for (int x = 0; x < layout.width; ++x) {
                bool all = true;
                for (int i = 0; i < length; ++i) all = all && is_free(IVec2{x, y} + step * i);
                if (all) return {x, y};
            }
        throw std::logic_error("no free run on the level");
    }
    Object& add_single(IVec2 cell) {
        // Built like a one-cell block and parented to the level, so that its search upward for
        // BlockClaims can reach the level's own. The 0.9 wide box leaves a gap of 0.1 between
        // neighbours.
        return instantiate(
            {"Single",
             [](Object& other) {
                 other.add<Body>({.is_kinematic = true});
                 add_block_behaviour(other, BlockKind::PlayerMovement);
                 other.add_child("Cell").add<Collider>({.shape = shape::Box{{0.9f, 0.9f, 0.86f}}});
             }},
            world_of(cell), no_rotation, game().inslevel.get());
    }
    /// What a player waits for before the next swipe.
    static bool candies_are_still() {
        // With no tagged candy left this is true at once, so waiting on it after the last swipe of
        // a solution does not stall.
        return std::ranges::all_of(find_all_tagged(BallinBowlManager::candy_tag),
                                   [](Object* candy) { return candy->get<Body>().speed() < 0.05f; });
    }

    int wins = 0;
};

TEST_F(CandyBowl, EveryShippedLevelIsWonOnThePhysicsWithItsSolution) {
    const auto plans = shipped_plans();
    ASSERT_EQ(plans.size(), std::size_t{level_total});
    std::set<BlockKind> kinds;
    std::set<std::size_t> candy_counts;
    for (int index = 0; index < level_total; ++index) {
        const LevelPlan& plan = plans[static_cast<std::size_t>(index)];
        for (const PlacedBlock& each : layout_of(plan).blocks) kinds.insert(each.kind);
        candy_counts.insert(layout_of(plan).candies.size());
        show(index);
        // Wins add up over all the levels, so each level is judged by the rise since it was shown.
        const int before = wins;
        ASSERT_EQ(game().TotalCandy, std::ssize(layout_of(plan).candies)) << index;
        for (const Swipe& each : plan.solution) {
            swipe(each.block, each.direction);
            // A slide of one unit at speed 2 takes 0.5 seconds, so the block has arrived before
            // the candies are checked.
            play("wait 0.6");
            ASSERT_TRUE(app->wait_until(candies_are_still, 8)) << "level " << index + 1;
        }
        EXPECT_TRUE(app->wait_until([&] { return wins > before; }, 6)) << "level " << index + 1;
        // Lets the win's own call to next, due one second after it, run out before the loop shows
        // a level. Otherwise it would replace that level in the middle of its solution.
        play("wait 1.2");
    }
    // Together the levels must use every kind of block, or a kind would go untried on the physics.
    EXPECT_EQ(kinds.size(), std::size_t{kind_count});
    // Levels differ in how many candies they hold, from two to four.
    EXPECT_EQ(candy_counts, (std::set<std::size_t>{2, 3, 4}));
}

/// The first free way for block A of the first level, found on the model.
Direction free_way_of_first_block() {
    const Board board(layout_of(shipped_plans().front()));
    // Asks about the starting position, so the answer holds only while no block of the level has
    // moved.
    for (const Direction direction : directions)
        if (board.can_move(board.block_index('A'), direction)) return direction;
    throw std::logic_error("block A cannot move");
}

/// A way that block A of the first level cannot go, found on the model.
Direction blocked_way_of_first_block() {
    const Board board(layout_of(shipped_plans().front()));
    for (const Direction direction : directions)
        if (!board.can_move(board.block_index('A'), direction)) return direction;
    throw std::logic_error("block A can go every way");
}

// Runs its tests once for each display size given as the parameter.
class CandyBowlShape : public CandyBowl, public testing::WithParamInterface<IVec2> {
protected:
    CandyBowlShape() : CandyBowl({.size = GetParam()}) {}
};

TEST_P(CandyBowlShape, EveryBoardWithItsLidAndBowlStaysInViewBelowTheHubsBar) {
    const auto plans = shipped_plans();
    for (int index = 0; index < level_total; ++index) {
        show(index);
        const Layout layout = layout_of(plans[static_cast<std::size_t>(index)]);
        // Starts as an empty area, so that the first corner included sets it.
        Rect seen = Rect::nothing();
        for (const char* part : {"Lid", "Rim", "Glass"}) {
            const Rect area = playtest::Driver::screen_area_of(*game().inslevel->find(part));
            seen.include(area.min);
            seen.include(area.max);
        }
        EXPECT_GE(seen.min.x, 0) << index;
        EXPECT_LE(seen.max.x, screen().width()) << index;
        EXPECT_GE(seen.min.y, 0) << index;
        // The hub's bar lies along the top, and y grows upward, so its height comes off the upper
        // limit.
        EXPECT_LE(seen.max.y, screen().height() - kit::hub_bar_height) << index;
        // And it is no postage stamp: the board spans most of the width or the height that is free.
        EXPECT_TRUE(seen.size().x > 0.8f * screen().width() ||
                    seen.size().y > 0.8f * (screen().height() - kit::hub_bar_height))
            << index << " " << layout.width << "x" << layout.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CandyBowlShape,
                         testing::Values(IVec2{540, 720}, IVec2{540, 960}, IVec2{540, 1260}));

TEST_F(CandyBowl, ShortAndDiagonalSwipesMoveNothing) {
    show(0);
    const Vec3 start = at('A');
    // The first two are straight but only 20 units long. The others are longer but have equal
    // parts along both axes, so neither direction prevails.
    for (const Vec2 offset : {Vec2{20, 0}, Vec2{0, -20}, Vec2{40, 40}, Vec2{-35, 35}}) {
        const Vec3 from = main_camera().world_to_screen(start);
        app->drag({Vec2(from), Vec2(from) + offset}, swipe_seconds);
        // Outlasts the half second of a slide, so a block that had wrongly started would be seen
        // away from its place.
        play("wait 0.7");
        EXPECT_EQ(at('A'), start) << offset.x << " " << offset.y;
    }
}

TEST_F(CandyBowl, ASwipeMustPassTwentyPixelsOfTheDisplayWhateverItsSize) {
    // Ten pixels at 512 wide are about 21 logical units and must not move the block, while 21
    // pixels at 1440 wide are 15.75 units and must. A threshold measured in logical units would
    // get both wrong.
    struct Case {
        IVec2 size;
        float pixels;
        bool moves;
    };
    // The logical screen is 1080 wide: on a display half as wide a display pixel is two of its units.
    for (const Case& each :
         {Case{{540, 960}, 20, false}, Case{{540, 960}, 21, true}, Case{{512, 910}, 10, false},
          Case{{1080, 1920}, 20, false}, Case{{1440, 2560}, 21, true}}) {
        SCOPED_TRACE(fmt::format("{} pixels on {}x{}", each.pixels, each.size.x, each.size.y));
        restart({.size = each.size});
        app->open(game_number);
        play("wait 0.4");  // the level that the demo plays, where block B may go down
        const Vec3 start = at('B');
        // From a whole display pixel, as a finger on the display reports it.
        const float per_unit = screen().pixels_per_unit();
        // Converts to display pixels, rounds, and converts back. Without this the fraction left in
        // the start could tip a swipe of exactly 20 pixels over the threshold.
        const Vec2 from = glm::round(Vec2(main_camera().world_to_screen(start)) * per_unit) / per_unit;
        app->drag({from, from - Vec2{0, each.pixels / per_unit}}, swipe_seconds);
        play("wait 0.8");
        EXPECT_EQ(at('B') != start, each.moves);
    }
}

TEST_F(CandyBowl, ASwipeOnAMovingBlockIsIgnoredAndMovesEndOnTheGrid) {
    show(0);
    const Vec3 start = at('A');
    const Direction way = free_way_of_first_block();
    swipe('A', way);
    // The first drag, this wait and the second drag add up to 0.44 seconds, less than the 0.5 of a
    // slide, so the second swipe falls within the first move.
    play("wait 0.2");
    swipe('A', way);
    play("wait 1.2");
    // An exact comparison: the block must end on its target, not merely near it, and only one step
    // away.
    EXPECT_EQ(at('A'), (start + Vec3(Vec2(step_of(way)), 0)));
    EXPECT_FALSE(block('A').get<SlidingBlock>().moving);
}

TEST_F(CandyBowl, TwoBlocksNeverHeadIntoOneCell) {
    // Two single blocks with one free cell between them, both swiped towards it at once.
    show(0);
    const IVec2 left_cell = free_run({1, 0}, 3);
    Object& left = add_single(left_cell);
    Object& right = add_single(left_cell + IVec2{2, 0});
    const Vec3 left_start = left.position(), right_start = right.position();
    play("wait 0.1");
    auto& first = left.get<SlidingBlock>();
    auto& second = right.get<SlidingBlock>();
    // The touch state is set by hand, as one drag could not swipe both blocks at once. The touch
    // began at x 500 for both; its latest point is 600 for the left block and 400 for the right,
    // so they head for each other.
    first.active = second.active = true;
    first.fingerUp = second.fingerUp = {500, 500};
    first.fingerDown = {600, 500};
    second.fingerDown = {400, 500};
    first.checkSwipe();
    // No frame passes between the two checks, so the middle cell still looks empty to a probe, and
    // it is the first block's claim that must hold the second back.
    second.checkSwipe();
    EXPECT_TRUE(first.moving);
    EXPECT_FALSE(second.moving);
    play("wait 1");
    EXPECT_EQ(left.position(), (left_start + Vec3{1, 0, 0}));
    EXPECT_EQ(right.position(), right_start);
}

TEST_F(CandyBowl, OnlyTheLastTwoShapesKeepTheirSelectionAfterATap) {
    show(0);
    Object& bar = block('A');
    tap(bar);
    EXPECT_FALSE(bar.get<SlidingBlock>().active);
    // A single block over a free cell.
    Object& single = add_single(free_run({0, -1}, 2));
    const float start = single.position().y;
    play("wait 0.1");
    tap(single);
    EXPECT_TRUE(single.get<SlidingBlock>().active);
    // The next swipe anywhere moves it.
    app->drag({Vec2{200, 300}, Vec2{200, 200}}, swipe_seconds);
    play("wait 0.8");
    EXPECT_NEAR(single.position().y, start - 1, 1e-4f);
}

TEST_F(CandyBowl, EachCandyCountsOnceAndAWinBringsTheNextLevel) {
    show(0);
    EXPECT_EQ(app->text("Candies"), "0/2");
    // Moves the candies into the bowl's trigger, which untags them, so they count as collected
    // while still in the scene.
    for (Object* candy : find_all_tagged(BallinBowlManager::candy_tag)) candy->set_position({0, -1.5f, 0});
    play("wait 0.1");
    EXPECT_EQ(app->text("Candies"), "2/2");
    EXPECT_EQ(wins, 1);
    const Ref<Object> level = game().inslevel;
    // Adds up to 0.4 seconds after the candies were moved, short of the 0.5 at which the loading
    // cover comes; the next wait passes it, and the one after passes the second at which the level
    // is replaced.
    play("wait 0.3");
    EXPECT_FALSE(app->is_shown("Loading"));
    play("wait 0.2");
    EXPECT_TRUE(app->is_shown("Loading"));
    play("wait 0.5");
    // The old level has been destroyed, so the reference to it no longer holds.
    EXPECT_FALSE(level);
    EXPECT_EQ(wins, 1);
}

TEST_F(CandyBowl, ABlockSoundsOnlyWhenItMoves) {
    show(0);
    ASSERT_TRUE(app->wait_until(candies_are_still, 8));
    const Vec3 start = at('A');
    const int before = audio().sounds_played();
    tap(block('A'));
    swipe('A', blocked_way_of_first_block());
    play("wait 0.7");
    EXPECT_EQ(at('A'), start);
    EXPECT_EQ(audio().sounds_played(), before) << "a tap and a blocked swipe are silent";
    swipe('A', free_way_of_first_block());
    play("wait 1");
    EXPECT_NE(at('A'), start);
    // At least two, since a candy let go by the move may fall into the bowl and chime as well.
    EXPECT_GE(audio().sounds_played() - before, 2) << "the slide and the settle";
}

TEST_F(CandyBowl, AWinSoundsOneWinClip) {
    show(0);
    const int before = audio().sounds_played();
    // Switching the candies off empties the count without the bowl's trigger, so no chime joins
    // the win clip.
    for (Object* candy : find_all_tagged(BallinBowlManager::candy_tag)) candy->set_active(false);
    play("wait 0.1");
    ASSERT_EQ(wins, 1);
    EXPECT_TRUE(app->is_shown("Confetti"));
    EXPECT_EQ(audio().sounds_played() - before, 1);
}

TEST_F(CandyBowl, TheCounterShowsTheLevelsCountFromItsFirstFrame) {
    const auto shown_in_first_frame = [&] {
        // Returns as soon as the counter appears, so the text is read before a later frame could
        // correct it.
        if (!app->wait_until([&] { return app->is_shown("CandiesPill"); }, 2))
            return std::string("never shown");
        return app->text("Candies");
    };
    const auto candies_of = [](int level) {
        return layout_of(shipped_plans().at(static_cast<std::size_t>(level))).candies.size();
    };
    EXPECT_EQ(shown_in_first_frame(), fmt::format("0/{}", candies_of(game().level_index())));
    // A level brought on after another, whose counter last showed the old level's count.
    for (Object* candy : find_all_tagged(BallinBowlManager::candy_tag)) candy->set_active(false);
    play("wait 0.1");
    // The remainder wraps the last index, 18, round to 0, so the next level always differs from
    // the current one.
    const int next = (game().level_index() + 1) % level_total;
    // The win above has its own replacement due after a second; the counter returns after 0.2, so
    // the text is read before that.
    game().replace_level(next);
    EXPECT_EQ(shown_in_first_frame(), fmt::format("0/{}", candies_of(next)));
}

}  // namespace
}  // namespace games::candybowl
