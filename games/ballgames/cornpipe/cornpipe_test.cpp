/*
 * Plays the game through the app with touches and frames, and checks its rounds from outside.
 * SetUp opens the game before each test, and the helpers reach the running round through the
 * static instances. They ask the manager for the track and the pool on each call, because a new
 * round replaces both. Several tests lean on the manager's timing: the loading panel comes 0.5
 * seconds after a round ends, the next round after 1.
 */
#include "games/ballgames/cornpipe/camera_rig.hpp"
#include "games/ballgames/cornpipe/corn_pipe_manager.hpp"
#include "games/ballgames/cornpipe/corn_ring_controller.hpp"
#include "games/ballgames/cornpipe/track.hpp"
#include "tests/support/app_test.hpp"

namespace games::cornpipe {
namespace {

constexpr int corn_pipe_game = 54;

class CornPipe : public support::AppTest {
protected:
    void SetUp() override { app->open(corn_pipe_game); }

    static CornPipeManager& game() { return *CornPipeManager::instance; }
    static CornRingController& ring() { return *CornRingController::instance; }
    static float height() { return ring().object().position().y; }

    /// Whether a collar lies just ahead of the ring, or still round it.
    static bool collar_near() {
        for (Object* segment : game().pginstance->children()) {
            for (Object* part : segment->children()) {
                const float at = part->position().y;
                // The finger must be up before the ring enters the collar's trigger, so the window
                // reaches 1.3 ahead, about 0.2 seconds of climbing. The 0.6 behind keeps it up
                // until the ring has passed.
                if (part->tag == "hurdle" && at > height() - 0.6f && at < height() + 1.3f) return true;
            }
        }
        return false;
    }
    /// Holds the screen, but for a moment at each collar, until the round ends.
    void play_round_carefully() {
        bool holding = false;
        // The frame limit ends the loop even if the round never does.
        for (int frames = 0; game().gamestarted && frames < 60 * 60; ++frames) {
            if (const bool wanted = !collar_near(); wanted != holding) {
                holding = wanted;
                wanted ? app->touch(0, TouchPhase::Began, app->at(0.5f, 0.6f)) : app->lift(0);
            }
            app->run_frame();
        }
        app->lift(0);
    }
    void hold_until_the_round_ends() {
        app->touch(0, TouchPhase::Began, app->at(0.5f, 0.6f));
        ASSERT_TRUE(app->wait_until([] { return !game().gamestarted; }, 60));
        app->lift(0);
    }
    static int kernels_on_the_cob() {
        int count = 0;
        // Kernels are made kinematic, so one that no longer is has been cut loose.
        for (Object* kernel : game().ppinstance->children())
            count += kernel->get<Body>().is_kinematic ? 1 : 0;
        return count;
    }
};

TEST_F(CornPipe, TheRingClimbsAtItsStatedSpeed) {
    const float before = height();
    app->wait(1);
    // The tolerance is worth 0.025 seconds of climbing, as the wait may not end exactly on the
    // second.
    EXPECT_NEAR(height() - before, CornRingController::climbing_speed, 0.15f);
}

TEST_F(CornPipe, KernelsPassedWithTheFingerUpStayOnTheCob) {
    const int on_the_cob = kernels_on_the_cob();
    app->wait(1.5f);
    EXPECT_GE(kernels_on_the_cob(), on_the_cob);
    EXPECT_FALSE(app->is_shown("TryAgain"));
}

TEST_F(CornPipe, APressThatBeginsOnTheInterfaceCutsNothingAndALiftAnywhereStops) {
    app->touch(0, TouchPhase::Began, app->centre_of(app->get("WinsPill")));
    app->run_frame();
    EXPECT_FALSE(ring().isCutting);
    // Dragging off the interface is no new press, so the blades stay open.
    app->touch(0, TouchPhase::Moved, app->at(0.5f, 0.6f));
    app->run_frame();
    EXPECT_FALSE(ring().isCutting);
    app->lift(0);
    app->run_frame();

    app->touch(0, TouchPhase::Began, app->at(0.5f, 0.7f));  // on the hint, which invites it
    app->run_frame();
    EXPECT_TRUE(ring().isCutting);
    app->touch(0, TouchPhase::Moved, app->centre_of(app->get("WinsPill")));
    app->run_frame();
    app->lift(0);
    app->run_frame();
    EXPECT_FALSE(ring().isCutting);
}

TEST_F(CornPipe, CuttingEverythingButTheCollarsWinsTheRound) {
    play_round_carefully();
    EXPECT_TRUE(app->is_shown("WellDone"));
    EXPECT_EQ(app->text("Wins"), "1");
    EXPECT_GT(audio().sounds_played(), 10);
    // Just past the panel's 0.5 seconds. The next wait brings the total to 1.1, past the restart
    // at 1, so the ring has climbed for only about 0.1 seconds, or 0.6 units, when its height is
    // checked.
    app->wait(0.6f);
    EXPECT_TRUE(app->is_shown("Loading"));
    app->wait(0.5f);
    EXPECT_FALSE(app->is_shown("Loading"));
    EXPECT_TRUE(game().gamestarted);
    EXPECT_LT(height(), 1);
}

TEST_F(CornPipe, CuttingIntoACollarLosesAndTheWinsStay) {
    // Wins a round first, so that there is a count to keep.
    play_round_carefully();
    app->wait(1.1f);
    hold_until_the_round_ends();
    EXPECT_TRUE(app->is_shown("TryAgain"));
    EXPECT_FALSE(app->is_shown("WellDone"));
    EXPECT_EQ(ring().speed, 0);
    EXPECT_FALSE(ring().isCutting);
    EXPECT_EQ(app->text("Wins"), "1");
}

TEST_F(CornPipe, EachRoundCountsItsOwnMarkersAndNothingTouchesTheTrackBetweenRounds) {
    hold_until_the_round_ends();
    input().feed_key(Key::Jump);  // would add a segment to a track that is gone
    app->wait(1);
    ASSERT_TRUE(game().gamestarted);
    EXPECT_EQ(game().noofpipescounter, 0);
    EXPECT_EQ(ring().ignorePipes, 2);
    EXPECT_EQ(game().pginstance->get<PipeGenerator>().listOfGeneratedPipes.size(), 3u);
    // With a random length of 0 the manager asks for the finish in the round's first frame, so the
    // expected value depends on the length drawn.
    EXPECT_EQ(game().pginstance->get<PipeGenerator>().spawnFinish, game().totalnoofpipes == 0);
    EXPECT_TRUE(log.take_errors().empty());
}

TEST_F(CornPipe, ARoundEndsOnceEvenWhenTheFinishAndACollarComeTogether) {
    game().GameOver();
    // The second call finds no round running and returns. Otherwise two restarts would follow,
    // each with a track and a pool of its own.
    game().GameOver();
    app->wait(1.1f);
    EXPECT_EQ(game().maingame->child_count(), 2);  // one track and one kernel pool
    EXPECT_TRUE(game().gamestarted);
}

TEST_F(CornPipe, ARoundWithNoMarkersToPassGetsItsFinishNext) {
    // Zero markers passed now meets the zero needed, so the next frame asks for the finish.
    game().totalnoofpipes = 0;
    app->run_frame();
    auto& track = game().pginstance->get<PipeGenerator>();
    track.GenerateBlock();
    EXPECT_EQ(track.listOfGeneratedPipes.back()->name, "FinishSegment(Clone)");
    EXPECT_TRUE(track.finishSpawned);
    track.GenerateBlock();  // the track is complete
    EXPECT_EQ(track.listOfGeneratedPipes.back()->name, "FinishSegment(Clone)");
}

TEST_F(CornPipe, TheBurstFlingsItsPiecesUpwardsAndShakesTheCamera) {
    const Template burst{"Burst", [](Object& root) {
                             auto& effect = root.add<BreakEffect>();
                             for (const Vec3 at : {Vec3{1, 0, 0}, Vec3{0, 0, -1}}) {
                                 Object& piece = root.add_child("Piece", at);
                                 effect.cutterPieces.emplace_back(piece.add<Body>({.uses_gravity = false}));
                             }
                         }};
    Object& made = instantiate(burst, hub().GameOnPlay.get());
    // No frame has run since the burst was made, so its 2 seconds are still whole.
    EXPECT_FLOAT_EQ(CameraShake::instance->shakeDuration, 2);
    for (const Ref<Body>& piece : made.get<BreakEffect>().cutterPieces) {
        const Vec3 direction = unit(piece->velocity);
        // Each piece lies level with the burst's centre, so its direction is 1 outwards and 0.8 up
        // before scaling, of length sqrt(1 + 0.64).
        EXPECT_NEAR(direction.y, 0.8f / std::sqrt(1.64f), 0.01f);
        EXPECT_GT(glm::dot(Vec2{direction.x, direction.z},
                           Vec2{piece->object().position().x, piece->object().position().z}),
                  0);
    }
    const Ref<Object> link = made;
    // The burst destroys itself after 5 seconds, and a Ref to a destroyed object tests false.
    app->wait(5.1f);
    EXPECT_FALSE(link);
}

}  // namespace
}  // namespace games::cornpipe
