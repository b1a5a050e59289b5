/*
 * Checks the boards in two ways: by tapping through the running games, and by comparing a plain
 * Board with a lengthened one made from the same design. The comparisons rest on the numbering of
 * bubbles, where the first ones of the longer board match those of the plain one and the gained
 * ones follow. Several pick a design by its place in the classic list, so they depend on its
 * order.
 */
#include "games/presstoys/popit/board.hpp"
#include "games/presstoys/popit/popup3d.hpp"
#include "tests/support/app_test.hpp"

namespace games::popit {
namespace {

// Both helpers look up the open game on each call, so they follow a change of game or shape, but a
// game must be open first.
struct PopIt : support::AppTest {
    ShapeSelector& selector() { return hub().GameOnPlay->get<ShapeSelector>(); }
    popup3d& board() { return selector().pops.at(selector().currentshapeint)->get<popup3d>(); }

    /// Taps every bubble of a shape, and gives the shape that follows.
    int finish(int shape) {
        // Picking the shape shows its board, which sets the count to 0; the taps then reach the
        // total exactly at the last bubble. The shape is read after a wait, once the selector has
        // moved on.
        selector().SelectPopfrombutton(shape);
        app->wait(0.4f);
        for (const Object* bubble : board().pops->children()) app->tap(*bubble);
        app->wait(1.1f);
        return selector().currentshapeint;
    }
};

// A tall screen lengthens the boards: every added bubble must still be reachable by a finger.
TEST_F(PopIt, EveryShapeCanBeFinishedOnASquatAndATallScreen) {
    // At 720 by 960 the screen is at most 13.4 units high for its 10 of width, below the 13.9
    // where boards begin to lengthen; 540 by 1260 is 9:21 and does lengthen them.
    for (const IVec2 size : {IVec2{720, 960}, IVec2{540, 1260}}) {
        restart({.size = size});
        // With this off no shape is locked, so each advance goes to the next number and the last
        // one wraps round to 0.
        hub().myboolforallrewarded = false;
        for (const auto& [game, shapes] : {std::pair{1, 14}, {40, 6}, {41, 7}}) {
            app->open(game);
            ASSERT_EQ(std::ssize(selector().pops), shapes);
            EXPECT_FALSE(app->is_shown("ShapeLock4"));
            for (int shape = 0; shape < shapes; ++shape)
                EXPECT_EQ(finish(shape), (shape + 1) % shapes) << "game " << game << " at " << size.y;
        }
    }
}

TEST(PopItBoard, ALengthenedBoardKeepsItsBubblesAndAddsWholeRows) {
    const Design square = classic_designs().front();
    const float rows = 3 * square.pitch;
    // There is room for three rows of six: the first design takes them all, the capped one only
    // one.
    const Board plain(square), longer(square, rows), capped(lengthening(square, 1), rows);
    const std::size_t bubbles = plain.bubbles().size(), row = 6;
    ASSERT_EQ(longer.bubbles().size(), bubbles + 3 * row);
    EXPECT_EQ(capped.bubbles().size(), bubbles + row);
    EXPECT_FLOAT_EQ(longer.canvas().size().y, plain.canvas().size().y + 3 * square.pitch);
    // The first ones keep their numbers and their order from the top, and the halves move apart.
    for (std::size_t i = 0; i < bubbles; ++i) {
        const Vec2 was = plain.bubbles()[i], is = longer.bubbles()[i];
        EXPECT_FLOAT_EQ(is.x, was.x);
        // Three rows of 1.3 go in at the middle and the canvas stays centred, so each half moves
        // by half of 3.9, or 1.95.
        EXPECT_NEAR(std::abs(is.y - was.y), 1.5f * square.pitch, 1e-4f) << i;
        if (i > 0) {
            EXPECT_LE(is.y, longer.bubbles()[i - 1].y) << i;
        }
    }
}

// Measured between the centres of the outermost bubbles. The board must have at least one, as both
// ends are dereferenced.
float height_of_bubbles(const Board& board) {
    const auto [low, high] =
        std::ranges::minmax_element(board.bubbles(), {}, [](Vec2 place) { return place.y; });
    return high->y - low->y;
}

// What a 9:21 screen offers beyond a 9:16 one, along the table.
constexpr float tall_screen_length = 6;

TEST(PopItBoard, EveryShapeGrowsIntoATallScreenWithoutCrowdingItsBubbles) {
    for (const auto& [game, designs] :
         {std::pair{1, classic_designs()}, {40, treat_designs()}, {41, animal_designs()}}) {
        for (std::size_t shape = 0; shape < designs.size(); ++shape) {
            const Board plain(designs[shape]), tall(designs[shape], tall_screen_length);
            SCOPED_TRACE(fmt::format("game {} shape {}", game, shape));
            EXPECT_GT(tall.bubbles().size(), plain.bubbles().size());
            // Of the 6 units offered, more than 2 must show up as bubbles spread further, so a
            // longer canvas alone is not enough.
            EXPECT_GT(height_of_bubbles(tall), height_of_bubbles(plain) + tall_screen_length / 3);
            // Bubbles that just touch have centres two radii apart; the 1% leaves room for
            // rounding.
            const float apart = 2 * tall.bubble_radius() * 0.99f;
            for (std::size_t i = 0; i < tall.bubbles().size(); ++i) {
                for (std::size_t j = 0; j < i; ++j)
                    ASSERT_GT(glm::distance(tall.bubbles()[i], tall.bubbles()[j]), apart)
                        << i << " and " << j;
            }
        }
    }
}

TEST(PopItBoard, AStretchedBoardGivesEachNumberToTheBubbleWhereItWent) {
    const Design triangle = classic_designs()[8];
    ASSERT_GT(triangle.most_stretch, 0);
    ASSERT_EQ(triangle.most_added_rows, 0);
    const float share = triangle.most_stretch;
    // Offers exactly what the design can take: 0.4 of a canvas 10 tall is 4, which makes it 14.
    const Board plain(triangle), tall(triangle, share * plain.canvas().size().y);
    EXPECT_FLOAT_EQ(tall.canvas().size().y, plain.canvas().size().y * (1 + share));
    for (std::size_t i = 0; i < plain.bubbles().size(); ++i) {
        const Vec2 was = plain.bubbles()[i];
        // A bubble at y = -3 is expected near -4.2. The match is loose, within 0.9 for a pitch of
        // 1.2, because the stretched board has its own rows.
        EXPECT_LT(glm::distance(tall.bubbles()[i], Vec2{was.x, was.y * (1 + share)}), triangle.pitch * 0.75f)
            << i;
    }
    // It stands no taller than its design allows, however much the screen offers.
    EXPECT_FLOAT_EQ(Board(triangle, 50).canvas().size().y, tall.canvas().size().y);
}

TEST(PopItBoard, AStemGrowsBelowTheBoardAndLeavesItsBubblesAsTheyWere) {
    const Design flower = classic_designs()[5];
    ASSERT_TRUE(flower.stem);
    const float length = 5;
    // A length of 5 is enough for the leaves too, which need more than 3.8. The other, 1.08, is
    // less than one pitch and must leave the bubbles exactly where they were.
    const Board plain(flower), tall(flower, length), short_of_a_row(flower, flower.pitch * 0.9f);
    EXPECT_EQ(short_of_a_row.bubbles(), plain.bubbles());
    EXPECT_FLOAT_EQ(tall.canvas().size().y, plain.canvas().size().y + length);
    const std::size_t head = plain.bubbles().size();
    for (std::size_t i = 0; i < head; ++i) {
        EXPECT_FLOAT_EQ(tall.bubbles()[i].x, plain.bubbles()[i].x);
        EXPECT_FLOAT_EQ(tall.bubbles()[i].y, plain.bubbles()[i].y + length / 2) << i;
    }
    // The canvas grows by 5 below and is centred again, so the head rises by 2.5 and the old foot
    // goes from -5 to -2.5. The 2 allowed above that reaches -0.5, where the stem's top, drawn at
    // -3, now lies.
    const float old_foot = plain.canvas().min.y + length / 2;
    ASSERT_GT(tall.bubbles().size(), head + 4);
    for (std::size_t i = head; i < tall.bubbles().size(); ++i)
        EXPECT_LT(tall.bubbles()[i].y, old_foot + 2) << i;
}

TEST_F(PopIt, TheAdvanceSkipsLockedShapes) {
    app->open(1);
    // Shapes 4 to 13 are locked, so the advance wraps to 0. Once 13 is unlocked it passes over 4
    // to 12 and stops there.
    EXPECT_EQ(finish(3), 0);
    settings().set_int("poop13", 1);
    EXPECT_EQ(finish(3), 13);
}

TEST_F(PopIt, AFlipRestoresTheBubblesButKeepsTheCount) {
    // The second tap finds the bubble already popped and adds nothing. After the flip the same
    // bubble counts again, which makes 2.
    play("open 1\nwait 0.5\ntap Bubble0\ntap Bubble0\ntap FlipButton\nwait 1.1\ntap Bubble0");
    EXPECT_EQ(popup3d::popcounter, 2);
    play("tap Shape0");
    EXPECT_EQ(popup3d::popcounter, 0);
}

}  // namespace
}  // namespace games::popit
