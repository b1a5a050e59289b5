/*
 * Plays the built toy through scripted touches and checks the weights, tags, sounds and angle that
 * result. The fixture stops the ball's own turning first, so that parts stay put under a held
 * finger and angles can be compared exactly.
 */
#include "games/presstoys/squishyball/squishy_manager.hpp"
#include "tests/support/app_test.hpp"

namespace games::squishyball {
namespace {

class SquishyBall : public support::AppTest {
protected:
    SquishyBall() { play("open 7\ntap SpinButton\nwait 1"); }

    static squishyManager& manager() { return *squishyManager::instance; }
    static float heaviest_weight() {
        float heaviest = 0;
        for (const auto& part : manager().squishyParts) heaviest = std::max(heaviest, part->weight(0));
        return heaviest;
    }
    /// How far a part stands out from the ball's centre.
    static float reach_of(const BlendShapeRenderer& part) {
        // The last vertex stands for the whole part, so this relies on the order in which the mesh
        // is built.
        return glm::length(part.mesh->data().vertices.back().position);
    }
};

TEST_F(SquishyBall, ThePressedPartDentsAndNoOtherDoesWhereverTheBallIsHeld) {
    const float at_rest = reach_of(*manager().squishyParts[0]);
    for (const char* point : {"0.5 0.43", "0.3 0.35", "0.83 0.43"}) {
        play(fmt::format("down 0 {}\nwait 1", point));
        int dents = 0;
        for (const auto& part : manager().squishyParts) {
            // Only during a squeeze does this tag single out the pressed part: on release all
            // parts get it.
            const bool is_pressed = part->object().tag == "notsquishy";
            dents += is_pressed;
            EXPECT_EQ(reach_of(*part) < at_rest, is_pressed) << point << ": " << part->weight(0);
        }
        EXPECT_EQ(dents, 1) << point;
        EXPECT_LE(heaviest_weight(), 100);
        // Too short to relax fully, so the next press starts from parts that are still partly
        // squeezed.
        play("up 0\nwait 0.1");
    }
}

TEST_F(SquishyBall, EveryEndOfATouchLetsItRelaxInSilence) {
    for (const char* ending : {"up 0", "cancel 0", "move 0 Colour1\nwait 0.1\nup 0"}) {
        // Loops are picked at random, one a frame. After about 30 frames at 60 a second, the
        // chance that this one is still silent is (2/3)^30, some five in a million.
        play("down 0 0.5 0.43\nwait 0.5\nexpect shown Squeeze1");
        play(fmt::format("{}\nwait 1\nexpect hidden Squeeze1", ending));
        EXPECT_LT(heaviest_weight(), 0.1f) << ending;
    }
}

TEST_F(SquishyBall, ATouchAtTheCentreOfAPartGivesItABoundedWeight) {
    const BlendShapeRenderer& part = *manager().squishyParts[0];
    manager().squishyParts = {manager().squishyParts[0]};
    app->touch(0, TouchPhase::Began, screen().size() / 2.0f);
    for (int frame = 0; frame < 20; ++frame) {
        // Repeated in each frame because the bounds change with the weight. The part's centre
        // stays at the touch, so the distance is raised to 1 and the target is 300 / 1.
        manager().squishyBall->move_by(-part.bounds().centre());
        app->run_frame();
    }
    EXPECT_NEAR(part.weight(0), 300, 1);
}

TEST_F(SquishyBall, OnlyTheHandleTurnsIt) {
    const Object& ball = *manager().squishyBall;
    const float before = ball.local_euler().z;
    play("drag 0.3 0.43 0.7 0.43 0.3\nwait 1");
    EXPECT_EQ(ball.local_euler().z, before);

    const Vec2 handle = app->centre_of(app->get("Handle"));
    // 200 pixels at -0.1 degrees each make the expected -20.
    app->drag({handle, handle + Vec2{200, 0}}, 0.5f);
    EXPECT_NEAR(angle_difference(before, ball.local_euler().z), -20, 1);
    EXPECT_LT(heaviest_weight(), 0.1f);
}

}  // namespace
}  // namespace games::squishyball
