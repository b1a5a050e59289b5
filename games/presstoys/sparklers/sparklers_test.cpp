/*
 * Drives the toy through simulated touches and checks what a player would notice: where the
 * sparklers are, whether they burn and how many blasts appear. Blasts are counted as children of
 * mainFW, which works because the shortest lasts 2 seconds and the checks come sooner.
 */
#include "games/presstoys/sparklers/touch_fireworks.hpp"
#include "tests/support/app_test.hpp"

namespace games::sparklers {
namespace {

const Vec2 left{300, 900}, right{800, 1100}, nudge{40, 20};

class Sparklers : public support::AppTest {
protected:
    Sparklers() { app->open(12); }

    static TouchFireworks& game() { return game_root().get<TouchFireworks>(); }
    static bool is_burning(const Particles& sparks) {
        // The crackle is switched together with the sparks, so it shows the state at once, while
        // old sparks take time to die.
        return sparks.object().get<AudioSource>().is_playing();
    }
    static float pixels_from(const Object& object, Vec2 point) {
        return glm::distance(Vec2(main_camera().world_to_screen(object.position())), point);
    }
    void touch(int finger, TouchPhase phase, Vec2 point) {
        app->touch(finger, phase, point);
        // Lets frames pass, so that the game handles this phase before the next one is sent.
        app->wait(0.1f);
    }
};

TEST_F(Sparklers, BurnFromTheFirstMoveUntilEitherFingerLifts) {
    touch(0, TouchPhase::Began, left);
    EXPECT_LT(pixels_from(*game().MovingPts, left), 1);
    // Touching down moves the sparkler but does not light it.
    EXPECT_EQ(game().myParticleSys->count(), 0);

    touch(0, TouchPhase::Moved, left + nudge);
    touch(1, TouchPhase::Began, right - nudge);
    touch(1, TouchPhase::Moved, right);
    app->wait(2);
    EXPECT_LT(pixels_from(*game().MovingPts2, right), 1);
    EXPECT_GT(game().myParticleSys->count(), 0);
    EXPECT_TRUE(is_burning(*game().myParticleSys2));

    // Finger 0 is still down here, yet both sparklers must go out.
    touch(1, TouchPhase::Ended, right);
    ASSERT_EQ(game().mainFW->child_count(), 1);
    EXPECT_LT(pixels_from(game().mainFW->child(0), right), 1);
    // Longer than the 0.6 seconds that a spark can live, so the count must be back to zero.
    app->wait(1);
    for (const auto& sparks : {game().myParticleSys, game().myParticleSys2}) {
        EXPECT_FALSE(is_burning(*sparks));
        EXPECT_EQ(sparks->count(), 0);
    }
}

TEST_F(Sparklers, ACancelOrALiftOverAButtonEndsTheGesture) {
    const std::pair<TouchPhase, Vec2> endings[] = {{TouchPhase::Cancelled, right},
                                                   {TouchPhase::Ended, app->centre_of(*hub().ButtonSound)}};
    // A round takes about 0.4 seconds, so the first blast is still there when the second is
    // counted.
    for (int blasts = 0; const auto& [phase, point] : endings) {
        touch(0, TouchPhase::Began, left);
        touch(0, TouchPhase::Moved, left + nudge);
        // In the second round this move is over the button. It is ignored, and the sparkler must
        // go on burning.
        touch(0, TouchPhase::Moved, point);
        ASSERT_TRUE(is_burning(*game().myParticleSys));
        touch(0, phase, point);
        EXPECT_FALSE(is_burning(*game().myParticleSys));
        EXPECT_EQ(game().mainFW->child_count(), ++blasts);
    }
}

TEST_F(Sparklers, ATapOnAButtonMovesAndBurstsNothing) {
    const Vec3 rest = game().MovingPts->position();
    app->tap(*hub().ButtonSound);
    EXPECT_EQ(game().MovingPts->position(), rest);
    EXPECT_EQ(game().mainFW->child_count(), 0);
}

}  // namespace
}  // namespace games::sparklers
