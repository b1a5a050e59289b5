/*
 * Plays the axe game through taps and waits. One test tries each pairing of log and target, the
 * other counts swings through the swung event.
 */
#include "games/cuttoys/axe/axe_controller.hpp"
#include "tests/support/app_test.hpp"

namespace games::axe {
namespace {

class AxeTest : public support::AppTest {
protected:
    AxeTest() { play("open 56\nwait 1"); }

    static AxeController& game() { return *AxeController::instance; }
};

TEST_F(AxeTest, EveryBlockCanBeHitAndOnlyTheOneWithTheLogScores) {
    int score = 0;
    for (const Ref<Object>& stand : game().Randomplaces) {
        for (const Ref<Object>& target : game().Randomplaces) {
            // Moves the randomly placed log to the block under test.
            find_tagged("Stump")->set_position(stand->position());
            app->tap(Vec2(main_camera().world_to_screen(target->position())));
            // Past the miss check at 0.3 s, but before the next log at 0.6 s.
            app->wait(0.4f);
            score += stand == target;
            ASSERT_EQ(app->text("Score"), std::to_string(score)) << stand->name << target->name;
            ASSERT_EQ(app->is_shown("Gash(Clone)"), stand != target);
            // A new log may stand under the resting axe, which must not split it.
            app->wait(3);
        }
    }
    // The last wait of 3 s outlasts both the halves (2.2 s) and the gash (2.5 s).
    play("expect hidden SplitLog(Clone)\nexpect hidden Gash(Clone)");
}

TEST_F(AxeTest, AHeldFingerSwingsTwiceASecondAndTapsOnNothingOrOnButtonsDoNot) {
    int swings = 0;
    game().swung.subscribe([&](Vec3) { ++swings; });
    play("tap 0.5 0.13\nwait 0.6");
    kit::add_text_button(app->get("Hud"), "Cover", {.size = Vec2{600}}, "", [] {});
    play("tap Cover\nwait 0.6");
    EXPECT_EQ(swings, 0);

    app->get("Cover").set_active(false);
    // Swings start at about 0, 0.5, 1 and 1.5 s; the finger lifts before a fifth at 2 s.
    play("down 0 0.5 0.5\nwait 1.9\nup 0\nwait 1");
    EXPECT_EQ(swings, 4);
}

}  // namespace
}  // namespace games::axe
