#include "engine/storage/files.hpp"
#include "games/gridpuzzles/candybowl/blocks.hpp"
#include "games/gridpuzzles/candybowl/bowl_manager.hpp"
#include "games/gridpuzzles/candybowl/plan.hpp"
#include "tests/support/app_test.hpp"

namespace games::candybowl {
namespace {

constexpr int game_number = 59, level_total = 19;
constexpr float swipe_pixels = 90, swipe_seconds = 0.12f;

std::vector<LevelPlan> shipped_plans() {
    return parse_plans(read_resource("candybowl/levels.txt").value());
}

TEST(CandyBowlShapes, CellsAreRecognisedWithTheirPivot) {
    const std::vector<IVec2> ell{{4, 4}, {3, 4}, {4, 5}}, seven{{4, 4}, {3, 4}, {4, 3}};
    EXPECT_EQ(recognise(ell), (std::pair{BlockKind::Block_LInvert, IVec2{4, 4}}));
    EXPECT_EQ(recognise(seven), (std::pair{BlockKind::Shape7, IVec2{4, 4}}));
    const std::vector<IVec2> bar{{2, 0}, {1, 0}, {0, 0}}, crooked{{0, 0}, {1, 1}};
    EXPECT_EQ(recognise(bar), (std::pair{BlockKind::Block3x1, IVec2{2, 0}}));
    EXPECT_EQ(recognise(crooked), std::nullopt);
    EXPECT_THROW(layout_of({.rows = {"AA", ".A", "A."}}), std::invalid_argument);
}

TEST(CandyBowlShapes, ABarProbesOnlyFromItsLeadingCells) {
    // The tall bar looks up from its top only; below it the candy does not hold it back.
    Board board(layout_of({.rows = {"...", ".A.", ".A.", ".A.", "c.."}}));
    EXPECT_TRUE(board.can_move(0, Direction::Up));
    EXPECT_FALSE(Board(layout_of({.rows = {".c.", ".A.", ".A.", ".A.", "..."}})).can_move(0, Direction::Up));
    Board lifted(layout_of({.rows = {"c..", "A..", "...", "..."}}));
    lifted.move(0, Direction::Right);
    EXPECT_TRUE(lifted.is_won());
}

class CandyBowl : public support::AppTest {
protected:
    CandyBowl() {
        app->open(game_number);
        game().won.subscribe(game(), [this] { ++wins; });
    }
    static BallinBowlManager& game() { return *BallinBowlManager::instance; }

    void show(int index) {
        game().replace_level(index);
        play("wait 0.4");
    }
    Object& block(char letter) { return *game().inslevel->find(fmt::format("Block{}", letter)); }
    /// A finger from the pivot's cell along a direction.
    void swipe(Object& from, Direction direction, float pixels = swipe_pixels) {
        const Vec3 start = main_camera().world_to_screen(from.position());
        const IVec2 step = step_of(direction);
        app->drag({Vec2(start), Vec2(start) + Vec2(step) * pixels}, swipe_seconds);
    }
    void swipe(char letter, Direction direction) { swipe(block(letter), direction); }
    void tap(Object& on) {
        const Vec3 at = main_camera().world_to_screen(on.position());
        app->tap(Vec2(at));
    }
    Vec3 at(char letter) { return block(letter).position(); }
    /// What a player waits for before the next swipe.
    static bool candies_are_still() {
        return std::ranges::all_of(find_all_tagged(BallinBowlManager::candy_tag),
                                   [](Object* candy) { return candy->get<Body>().speed() < 0.05f; });
    }

    int wins = 0;
};

TEST_F(CandyBowl, EveryShippedLevelIsWonOnThePhysicsWithItsSolution) {
    const auto plans = shipped_plans();
    ASSERT_EQ(plans.size(), std::size_t{level_total});
    std::set<BlockKind> kinds;
    for (int index = 0; index < level_total; ++index) {
        const LevelPlan& plan = plans[static_cast<std::size_t>(index)];
        for (const PlacedBlock& each : layout_of(plan).blocks) kinds.insert(each.kind);
        show(index);
        const int before = wins;
        ASSERT_EQ(game().TotalCandy, std::ssize(layout_of(plan).candies)) << index;
        for (const Swipe& each : plan.solution) {
            swipe(each.block, each.direction);
            play("wait 0.6");
            ASSERT_TRUE(app->wait_until(candies_are_still, 8)) << "level " << index + 1;
        }
        EXPECT_TRUE(app->wait_until([&] { return wins > before; }, 6)) << "level " << index + 1;
        play("wait 1.2");
    }
    EXPECT_EQ(kinds.size(), std::size_t{kind_count});
}

TEST_F(CandyBowl, ShortAndDiagonalSwipesMoveNothing) {
    show(0);
    const Vec3 start = at('A');
    for (const Vec2 offset : {Vec2{20, 0}, Vec2{0, -20}, Vec2{40, 40}, Vec2{-35, 35}}) {
        const Vec3 from = main_camera().world_to_screen(start);
        app->drag({Vec2(from), Vec2(from) + offset}, swipe_seconds);
        play("wait 0.7");
        EXPECT_EQ(at('A'), start) << offset.x << " " << offset.y;
    }
}

TEST_F(CandyBowl, ASwipeOnAMovingBlockIsIgnoredAndMovesEndOnTheGrid) {
    show(0);
    const Vec3 start = at('A');
    swipe('A', Direction::Left);
    play("wait 0.2");
    swipe('A', Direction::Left);
    play("wait 1.2");
    EXPECT_EQ(at('A'), (start + Vec3{-1, 0, 0}));
    EXPECT_FALSE(block('A').get<SlidingBlock>().moving);
}

TEST_F(CandyBowl, TwoBlocksNeverHeadIntoOneCell) {
    // The bar and a single block with one free cell between them, both swiped towards it at once.
    show(0);
    Object& bar = block('A');
    const Vec3 start = bar.position();
    Object& right =
        instantiate({"Other",
                     [](Object& other) {
                         other.add<Body>({.is_kinematic = true});
                         add_block_behaviour(other, BlockKind::PlayerMovement);
                         other.add_child("Cell").add<Collider>({.shape = shape::Box{{0.9f, 0.9f, 0.86f}}});
                     }},
                    start + Vec3{-3, 0, 0}, no_rotation, game().inslevel.get());
    play("wait 0.1");
    auto& first = bar.get<SlidingBlock>();
    auto& second = right.get<SlidingBlock>();
    first.active = second.active = true;
    first.fingerUp = second.fingerUp = {500, 500};
    first.fingerDown = {400, 500};
    second.fingerDown = {600, 500};
    first.checkSwipe();
    second.checkSwipe();
    EXPECT_TRUE(first.moving);
    EXPECT_FALSE(second.moving);
    play("wait 1");
    EXPECT_EQ(bar.position(), (start + Vec3{-1, 0, 0}));
    EXPECT_EQ(right.position(), (start + Vec3{-3, 0, 0}));
}

TEST_F(CandyBowl, OnlyTheLastTwoShapesKeepTheirSelectionAfterATap) {
    show(0);
    Object& bar = block('A');
    tap(bar);
    EXPECT_FALSE(bar.get<SlidingBlock>().active);
    Object& single =
        instantiate({"Single",
                     [](Object& other) {
                         other.add<Body>({.is_kinematic = true});
                         add_block_behaviour(other, BlockKind::PlayerMovement);
                         other.add_child("Cell").add<Collider>({.shape = shape::Box{{0.9f, 0.9f, 0.86f}}});
                     }},
                    {2, 8.5f, 0}, no_rotation, game().inslevel.get());
    play("wait 0.1");
    tap(single);
    EXPECT_TRUE(single.get<SlidingBlock>().active);
    // The next swipe anywhere moves it.
    app->drag({Vec2{200, 300}, Vec2{200, 200}}, swipe_seconds);
    play("wait 0.8");
    EXPECT_NEAR(single.position().y, 7.5f, 1e-4f);
}

TEST_F(CandyBowl, EachCandyCountsOnceAndAWinBringsTheNextLevel) {
    show(0);
    EXPECT_EQ(app->text("Candies"), "0/2");
    for (Object* candy : find_all_tagged(BallinBowlManager::candy_tag)) candy->set_position({0, -1.5f, 0});
    play("wait 0.1");
    EXPECT_EQ(app->text("Candies"), "2/2");
    EXPECT_EQ(wins, 1);
    const Ref<Object> level = game().inslevel;
    play("wait 0.3");
    EXPECT_FALSE(app->is_shown("Loading"));
    play("wait 0.2");
    EXPECT_TRUE(app->is_shown("Loading"));
    play("wait 0.5");
    EXPECT_FALSE(level);
    EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace games::candybowl
