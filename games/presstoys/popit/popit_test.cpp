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

TEST_F(PopIt, EveryShapeCanBeFinishedOnASquatScreen) {
    restart({.size = {720, 960}});
    hub().myboolforallrewarded = false;
    for (const auto& [game, shapes] : {std::pair{1, 14}, {40, 6}, {41, 7}}) {
        app->open(game);
        ASSERT_EQ(std::ssize(selector().pops), shapes);
        EXPECT_FALSE(app->is_shown("ShapeLock4"));
        for (int shape = 0; shape < shapes; ++shape)
            EXPECT_EQ(finish(shape), (shape + 1) % shapes) << "game " << game;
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
