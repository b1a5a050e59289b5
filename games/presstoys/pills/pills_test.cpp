/*
 * Plays scripted touches on boards 24 and 64 and checks where the pieces end up. The fixture has
 * already opened game 24 and let it run for a second, so only tests that cover both boards open
 * one themselves. Pieces are found by name, numbered in the order they were added.
 */
#include "games/presstoys/pills/touch_pills.hpp"
#include "tests/support/app_test.hpp"

namespace games::pills {
namespace {

class Pills : public support::AppTest {
protected:
    Pills() { play("open 24\nwait 1"); }
    float carrying_height() { return app->get("Hand").position().y; }
};

TEST_F(Pills, APieceFollowsTheFirstFingerAndFallsHoweverTheTouchEnds) {
    for (const int game : {24, 64}) {
        // The last ending lifts the finger over the Restart button. The board must survive that,
        // for `piece` is still read afterwards.
        for (const char* ending : {"up 0", "cancel 0", "move 0 Restart\nwait 0.1\nup 0"}) {
            SCOPED_TRACE(fmt::format("{} {}", game, ending));
            app->open(game);
            play("wait 1\ndown 0 Piece0\nwait 0.1\nmove 0 0.3 0.8\ndown 1 Piece1\nwait 0.5\nup 1\nwait 0.1");
            const Object& piece = app->get("Piece0");
            EXPECT_NEAR(piece.position().y, carrying_height(), 0.01f);
            EXPECT_LT(
                glm::distance(Vec2(main_camera().world_to_screen(piece.position())), app->at(0.3f, 0.8f)), 2);
            EXPECT_LT(app->get("Piece1").position().y, 0.6f);

            play(fmt::format("{}\nwait 2", ending));
            EXPECT_LT(piece.position().y, carrying_height() - 0.3f);
            EXPECT_GT(piece.position().y, 0);
        }
    }
}

TEST_F(Pills, APieceDroppedIntoAWellComesToRestThere) {
    for (const int game : {24, 64}) {
        app->open(game);
        play("wait 1\ndrag Piece3 Well3 0.5\nwait 4");
        EXPECT_LT(glm::distance(app->get("Piece3").position(), app->get("Well3").position()), 1.8f) << game;
        EXPECT_LT(app->get("Piece3").get<Body>().speed(), 0.5f) << game;
    }
}

TEST_F(Pills, ATouchThatBeginsOnTheTrayCarriesNothing) {
    play("down 0 0.5 0.8\nwait 0.1\nmove 0 Piece0\nwait 0.3");
    // A carried piece would hang at 1.6, far above this limit.
    for (const Object* piece : app->get("Board(Clone)").children()) EXPECT_LT(piece->position().y, 0.6f);
}

TEST_F(Pills, RestartTakesTheCarriedPillWithTheBoard) {
    play("down 0 Piece0\nwait 0.2");
    const Ref<Object> carried = app->get("Piece0");
    play("tap Restart\nmove 0 0.5 0.5\nwait 0.3\nup 0\nwait 0.3");
    EXPECT_FALSE(carried);
    // Seven reds from the heap of 28 and two in their well; a carried Piece0 that outlived its
    // board would make ten.
    EXPECT_EQ(find_all_tagged("red").size(), 9u);
}

}  // namespace
}  // namespace games::pills
