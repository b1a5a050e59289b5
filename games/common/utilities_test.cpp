/*
 * Exercises the shared helpers against a running engine: shuffling, area filling, arithmetic,
 * colour parsing, tagged look-ups, pausable waits and singletons. The shuffle test leans on
 * restart() to replay the same random draws, so that a hand-made result can be compared with the
 * helper's. The wait and singleton tests move simulated time on with run_seconds() and
 * run_frames(), then look at what the components recorded or which of them survived.
 */
#include "games/common/utilities.hpp"

#include <numeric>

#include "tests/support/engine_test.hpp"

namespace games::Utilities {
namespace {

using testing::ElementsAre;

struct Utilities : support::EngineTest {};

TEST_F(Utilities, ShufflingDrawsOncePerCellButOneWithShrinkingBounds) {
    Matrix<int> single(1, 1);
    single(0, 0) = 7;
    // Remembers the first draw after a restart. If shuffling the single cell used a number, the
    // draw after it would be the second of the sequence instead.
    const int first_draw = rng().below(1000);
    restart();
    Mixed::ShuffleMatrix(single);
    EXPECT_EQ(rng().below(1000), first_draw) << "a 1 x 1 matrix draws nothing";
    EXPECT_EQ(single(0, 0), 7);

    std::vector<int> expected(36);
    std::iota(expected.begin(), expected.end(), 0);
    restart();
    // The expected shuffle written out by hand: 35 swaps for 36 cells, with bounds that shrink
    // from 36 to 2. Another direction or bound would give another order from the same draws.
    for (int i = 35; i > 0; --i)
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>(rng().below(i + 1))]);
    Matrix<int> grid(6, 6);
    for (int i = 0; i < grid.size(); ++i) grid.at(i) = i;
    restart();
    Mixed::ShuffleMatrix(grid);
    EXPECT_EQ(Mixed::GetList(grid), expected);
}

TEST_F(Utilities, RandomOrderIsANewListAndNoneStaysNone) {
    const std::vector<int> empty, some{1, 2, 3, 4, 5};
    EXPECT_EQ(Mixed::RandomizeOrder(&empty), std::vector<int>{});
    EXPECT_EQ(Mixed::RandomizeOrder<int>(nullptr), std::nullopt);
    auto shuffled = *Mixed::RandomizeOrder(&some);
    // Sorting undoes the shuffle, so this checks that no value is lost or doubled without
    // depending on the order drawn.
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, some);
}

TEST_F(Utilities, AreasAreFilledRowFirst) {
    Matrix<int> m(4, 5);
    Mixed::PopulateArea(m, 1, 1, 2, 3, 1);
    // The whole list is compared, not just the ones at positions 11 to 13, so a write outside the
    // area fails too.
    EXPECT_THAT(Mixed::GetList(m), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0));
    Mixed::PopulateArea(m, 2, 0, 0, 0, 4);
    EXPECT_EQ(m(0, 0), 0);
    EXPECT_THROW(Mixed::Choose(std::vector<int>{}), std::out_of_range);
}

TEST_F(Utilities, Arithmetic) {
    // The % operator gives -1 here; Mod must wrap into 0 to 3 instead.
    EXPECT_EQ(Mixed::Mod(-1, 4), 3);
    EXPECT_EQ(Mixed::ToEven(5), 6);
    // Odd numbers go up, not away from zero: 5 becomes 6, but -3 becomes -2.
    EXPECT_EQ(Mixed::ToEven(-3), -2);
    EXPECT_EQ(Mixed::ToOdd(4), 5);
    EXPECT_EQ(Mixed::Map(5, 0, 10, 0, 100), 50);
    // Results are held to the output range: 15 would otherwise map to 150.
    EXPECT_EQ(Mixed::Map(15, 0, 10, 0, 100), 100);
    // An input range of no width would divide by zero, so the lower output is expected.
    EXPECT_EQ(Mixed::Map(3, 2, 2, 10, 20), 10);
}

TEST_F(Utilities, HexColoursNeedSixDigits) {
    const Colour orange = Mixed::ColorHEX("FF8000");
    EXPECT_EQ(orange, (Colour{1, 128.0f / 255, 0, 1}));
    // The wrong length gives opaque black, while a bad digit in a text of the right length throws.
    EXPECT_EQ(Mixed::ColorHEX("#FF8000"), (Colour{0, 0, 0, 1}));
    EXPECT_THROW(Mixed::ColorHEX("FF80G0"), std::invalid_argument);
}

TEST_F(Utilities, TaggedLookUps) {
    Object& parent = create_object("Parent");
    Object& plain = parent.add_child("Plain");
    // No camera below the parent gives no list; a camera without the tag gives an empty one.
    EXPECT_EQ(Mixed::FindComponentsInChildrenWithTag<Camera>(&parent, "eye", true), std::nullopt);
    plain.add<Camera>();
    EXPECT_EQ(Mixed::FindComponentsInChildrenWithTag<Camera>(&parent, "eye", true)->size(), 0u);
    Object& tagged = parent.add_child("Tagged");
    tagged.tag = "eye";
    Camera& eye = tagged.add<Camera>();
    EXPECT_THAT(*Mixed::FindComponentsInChildrenWithTag<Camera>(&parent, "eye", true), ElementsAre(&eye));
    EXPECT_EQ(Mixed::FindComponentInChildWithTag<Camera>(parent, "eye"), &eye);
    EXPECT_THROW(Mixed::FindComponentsInChildrenWithTag<Camera>(nullptr, "eye", true), std::invalid_argument);
    EXPECT_THROW(Mixed::FindComponentsInChildrenWithTag<Camera>(&parent, "", true), std::invalid_argument);
}

struct Waiter : Behaviour {
    Routine wait_for(float seconds_asked) {
        // The wait and the object that points to it are locals of the coroutine, so both live on
        // while it is suspended.
        Wait wait(seconds_asked, [this] { return held; });
        const WaitDone done{&wait};
        co_await until(done);
        ended_at = game_time().now();
    }
    bool held = false;
    float ended_at = -1;
};

TEST_F(Utilities, APauseHoldsTheEndBackWithoutLengtheningTheWait) {
    // The wait of 30 s is held from 10 s on. A pause until 40 outlasts it, so it ends with the
    // pause at 40; a pause until 20 is over in time, so it still ends at 30, not at 40.
    for (const auto& [pause_ends, expected_end] : {std::pair{40.0f, 40.0f}, {20.0f, 30.0f}}) {
        restart();
        auto& waiter = create_object("Waiter").add<Waiter>();
        waiter.start(waiter.wait_for(30));
        run_seconds(10);
        waiter.held = true;
        run_seconds(pause_ends - 10);
        waiter.held = false;
        // Brings both cases to 45 s in total, past either expected end.
        run_seconds(45 - pause_ends);
        EXPECT_NEAR(waiter.ended_at, expected_end, 0.05f);
    }
}

struct Only : Singletonscript<Only> {};

TEST_F(Utilities, TheFirstInstanceWinsUntilItsObjectIsGone) {
    Object& first = create_object("First");
    Only& winner = first.add<Only>();
    Object& second = create_object("Second");
    second.add<Only>();
    // The frame lets the losing component go; its object stays and can still be asked for it.
    run_frames(1);
    EXPECT_EQ(Only::instance(), &winner);
    EXPECT_EQ(second.try_get<Only>(), nullptr);
    destroy(first);
    run_frames(1);
    Only& next = create_object("Third").add<Only>();
    EXPECT_EQ(Only::instance(), &next);
}

}  // namespace
}  // namespace games::Utilities
