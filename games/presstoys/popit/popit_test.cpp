#include "games/presstoys/popit/board.hpp"
#include "games/presstoys/popit/popup3d.hpp"
#include "tests/support/app_test.hpp"

namespace games::popit {
namespace {

struct PopIt : support::AppTest {
    ShapeSelector& selector() { return hub().GameOnPlay->get<ShapeSelector>(); }
    popup3d& board() { return selector().pops.at(selector().currentshapeint)->get<popup3d>(); }

    /// Taps every bubble of a shape, and gives the shape that follows.
    int finish(int shape) {
        selector().SelectPopfrombutton(shape);
        app->wait(0.4f);
        for (const Object* bubble : board().pops->children()) app->tap(*bubble);
        app->wait(1.1f);
        return selector().currentshapeint;
    }
};

// A tall screen lengthens the boards: every added bubble must still be reachable by a finger.
TEST_F(PopIt, EveryShapeCanBeFinishedOnASquatAndATallScreen) {
    for (const IVec2 size : {IVec2{720, 960}, IVec2{540, 1260}}) {
        restart({.size = size});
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
    const Board plain(square), longer(square, 3), capped(lengthening(square, 1), 3);
    const std::size_t bubbles = plain.bubbles().size(), row = 6;
    ASSERT_EQ(longer.bubbles().size(), bubbles + 3 * row);
    EXPECT_EQ(capped.bubbles().size(), bubbles + row);
    EXPECT_FLOAT_EQ(longer.canvas().size().y, plain.canvas().size().y + 3 * square.pitch);
    // The first ones keep their numbers and their order from the top, and the halves move apart.
    for (std::size_t i = 0; i < bubbles; ++i) {
        const Vec2 was = plain.bubbles()[i], is = longer.bubbles()[i];
        EXPECT_FLOAT_EQ(is.x, was.x);
        EXPECT_NEAR(std::abs(is.y - was.y), 1.5f * square.pitch, 1e-4f) << i;
        if (i > 0) {
            EXPECT_LE(is.y, longer.bubbles()[i - 1].y) << i;
        }
    }
}

TEST_F(PopIt, TheAdvanceSkipsLockedShapes) {
    app->open(1);
    EXPECT_EQ(finish(3), 0);
    settings().set_int("poop13", 1);
    EXPECT_EQ(finish(3), 13);
}

TEST_F(PopIt, AFlipRestoresTheBubblesButKeepsTheCount) {
    play("open 1\nwait 0.5\ntap Bubble0\ntap Bubble0\ntap FlipButton\nwait 1.1\ntap Bubble0");
    EXPECT_EQ(popup3d::popcounter, 2);
    play("tap Shape0");
    EXPECT_EQ(popup3d::popcounter, 0);
}

}  // namespace
}  // namespace games::popit
