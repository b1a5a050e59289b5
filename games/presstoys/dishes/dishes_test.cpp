/*
 * Checks the dish game from outside: scripted taps go in, and the counter and the children of
 * "Thrown" are read back. A broken dish stays under "Thrown" until its pieces go, so the waits
 * decide what is counted.
 */
#include "games/presstoys/dishes/utensils.hpp"
#include "tests/support/app_test.hpp"

namespace games::dishes {
namespace {

class Dishes : public support::AppTest {
protected:
    Dishes() { play("open 13\nwait 0.2"); }
    int dishes_about() { return app->get("Thrown").child_count(); }
};

TEST_F(Dishes, OneTapThrowsOneDishHoweverManyStepsItsFrameHas) {
    // The short step gives a frame several physics steps, and the long one leaves some frames with
    // none.
    for (const float step : {0.004f, 0.05f}) {
        game_time().step = step;
        play("repeat 3\ntap 0.5 0.4\nend");
        EXPECT_EQ(dishes_about(), 3) << step;
        // Lets the dishes break and vanish, so the second round counts from zero.
        app->wait(3);
    }
    EXPECT_EQ(app->text("Counter"), "6");
}

TEST_F(Dishes, ADishCountsOnceAndGoesWithItsPiecesASecondLater) {
    play("tap 0.5 0.4\nawait shown Piece");
    Object& dish = app->get("Thrown").child(0);
    // A second contact, after the pieces are already shown, must not count again.
    dish.get<utensilsTrigger>().on_contact({dish, app->get("Room/Floor"), {}, axis::up, {}});
    play("wait 0.9\nexpect shown Piece\nwait 0.2\nexpect text Counter 1");
    EXPECT_EQ(dishes_about(), 0);
}

TEST_F(Dishes, ATapOnTheHintThrowsButOneOnTheInterfaceOrOnNothingThrowsNothing) {
    app->tap("Hand");
    EXPECT_EQ(dishes_about(), 1);
    app->wait(3);
    kit::add_text_button(app->get("Hud"), "InTheWay", {}, "Button", [] {});
    app->tap("InTheWay");
    app->tap("CounterPill");
    // With both gone, the last tap finds no collider.
    app->get("Pane").set_active(false);
    app->get("Room").set_active(false);
    play("tap 0.5 0.8");
    EXPECT_EQ(dishes_about(), 0);
}

TEST_F(Dishes, ThrowsFromEveryCornerOfTheTallestScreenBreak) {
    restart({.size = {540, 1260}});
    for (const int game : {13, 62}) {
        app->open(game);
        // Four rounds of four corners make 16.
        play("wait 0.2\nrepeat 4\ntap 0.01 0.12\ntap 0.99 0.12\ntap 0.01 0.99\ntap 0.99 0.99\nend\nwait 3");
        EXPECT_EQ(app->text("Counter"), "16") << game;
    }
}

}  // namespace
}  // namespace games::dishes
