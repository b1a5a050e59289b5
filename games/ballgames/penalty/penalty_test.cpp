/*
 * Plays the penalty game through a driven app and checks the kick, the computer's path, the judge,
 * the keeper, the round's counts, the camera, slow motion and touch gestures. The fixture opens
 * the game and waits a second before a test begins, and the tests then reach the live objects
 * through their static share pointers. Some tests swipe on the screen and wait for the judge's
 * event. Others set positions and velocities, call handlers or raise events themselves, so that
 * one rule can be checked without depending on a whole flight.
 */
#include "games/ballgames/penalty/camera.hpp"
#include "games/ballgames/penalty/find_goal.hpp"
#include "games/ballgames/penalty/keeper_travel.hpp"
#include "games/ballgames/penalty/rounds.hpp"
#include "games/ballgames/penalty/stadium.hpp"
#include "games/common/touch_controller.hpp"
#include "tests/support/app_test.hpp"

namespace games::penalty {
namespace {

// The order matters: the sweep test uses the value as an index into "GSM" to get its letter.
enum class Outcome { Goal, Save, Miss };

Quat kicker_frame_rotation() {
    return Kickball::shareAI->object().parent()->rotation();
}

class Penalty : public support::AppTest {
protected:
    Penalty() { play("open 30\nwait 1"); }

    static Kickball& kicker() { return *Kickball::shareAI; }
    static SoccerBall_Manager& manager() { return *SoccerBall_Manager::instance; }
    static Object& ball() { return kicker().object(); }

    /// Waits for the turn to be ready, then swipes from the ball along `path` (screen fractions).
    void swipe(std::vector<Vec2> path, float seconds = 0.22f) {
        // On a timeout the assertion returns from swipe() alone; shoot() carries on and then
        // reports the missing decision as well.
        ASSERT_TRUE(app->wait_until([] { return !kicker()._isShoot && kicker()._isShooting; }, 8));
        app->wait(0.6f);
        // The drag starts on the ball as it appears on the screen, so `path` holds only the points
        // after it.
        std::vector<Vec2> points{app->centre_of(ball())};
        for (const Vec2 at : path) points.push_back(app->at(at.x, at.y));
        app->drag(points, seconds);
    }
    /// Swipes, and waits for the judge.
    Outcome shoot(std::vector<Vec2> path, float seconds = 0.22f) {
        std::optional<bool> goal;
        bool touched_keeper = false;
        // Subscribed before the swipe so that no decision is missed. Both handlers write to
        // locals, so they must be unsubscribed before the function returns.
        const Subscription decided =
            findgoal::EventFinishShoot.subscribe([&](bool is_goal, Area) { goal = is_goal; });
        const Subscription saved = KeeperController::EventBallHitGK.subscribe([&] { touched_keeper = true; });
        swipe(std::move(path), seconds);
        EXPECT_TRUE(app->wait_until([&] { return goal.has_value(); }, 12)) << "every shot is decided";
        findgoal::EventFinishShoot.unsubscribe(decided);
        KeeperController::EventBallHitGK.unsubscribe(saved);
        // A goal outranks a touch: a ball that goes in off the keeper is a Goal, and a Save needs
        // a touch without a goal. If no decision came, the expectation above has already failed.
        return goal.value_or(false) ? Outcome::Goal : touched_keeper ? Outcome::Save : Outcome::Miss;
    }
};

/// Watches the ball for passing through the net: behind it, below the bar, without having gone over.
struct NetWatch : Behaviour {
    // went_over keeps a ball that clears the bar and drops behind the net from counting as a leak.
    // The sweep clears it before each shot but leaves went_through set, so the first failing
    // record ends with the shot that leaked.
    bool went_over = false, went_through = false;
    void on_step() override {
        const Vec3 at = object().position();
        if (at.z > -0.5f && at.y > goal_height + 0.1f) went_over = true;
        if (at.z > net_depth + 0.15f && std::abs(at.x) < goal_half_width && at.y < goal_height && !went_over)
            went_through = true;
    }
};

// A smaller y aims higher, and a second point bends the swipe after the first. No single outcome
// is fixed here, only that the set as a whole brings at least one of each kind.
TEST_F(Penalty, ASweepOfSwipesScoresIsSavedAndMissesAndNoBallGetsThroughTheNet) {
    auto& watch = ball().add<NetWatch>();
    std::map<Outcome, int> outcomes;
    const std::vector<std::vector<Vec2>> swipes{
        {{0.5f, 0.45f}},                  // straight at the keeper
        {{0.3f, 0.5f}},                   // low to the left
        {{0.72f, 0.48f}},                 // low to the right
        {{0.36f, 0.36f}},                 // high to the left
        {{0.62f, 0.34f}},                 // high to the right
        {{0.5f, 0.2f}},                   // far over the bar
        {{0.08f, 0.5f}},                  // wide to the left
        {{0.47f, 0.45f}, {0.62f, 0.4f}},  // curled to the right
        {{0.55f, 0.45f}, {0.4f, 0.42f}},  // curled to the left
        {{0.92f, 0.52f}},                 // wide to the right
        {{0.42f, 0.42f}},
        {{0.58f, 0.44f}},
    };
    std::string record;
    for (const std::vector<Vec2>& path : swipes) {
        watch.went_over = false;
        const Outcome outcome = shoot(path);
        ++outcomes[outcome];
        record += "GSM"[static_cast<int>(outcome)];
        app->wait(1.5f);
        EXPECT_FALSE(watch.went_through) << record;
    }
    std::cout << "outcomes " << record << "\n";
    EXPECT_GT(outcomes[Outcome::Goal], 0) << record;
    EXPECT_GT(outcomes[Outcome::Save], 0) << record;
    EXPECT_GT(outcomes[Outcome::Miss], 0) << record;
}

// Only the rotation is undone, which suits velocities and directions but not positions.
Vec3 in_kick_frame(Vec3 world) {
    return glm::inverse(kicker_frame_rotation()) * world;
}

TEST_F(Penalty, AKickNeedsAnUpwardDragOfTheLeastLengthWithAnAimPointAheadOfTheBall) {
    Kickball& kick = kicker();
    // The running game replaces the fields' initial values: 16.32 / 1920 is 0.0085 where the field
    // starts as 0.012, and the least length is 200 where it starts as 100.
    EXPECT_NEAR(kick.factorUp, 16.32f / 1920, 1e-6f);
    EXPECT_FLOAT_EQ(kick.minDistance, 200);
    const Vec3 down{540, 300, 0};
    struct Case {
        Vec3 to;
        bool kicks;
    };
    // From (540, 300) these go 200 down, 260 sideways, about 151 mostly upwards, and 220 straight
    // up. Only the last is both upward and long enough for the least length of 200.
    for (const Case& each : {Case{{540, 100, 0}, false}, Case{{800, 300, 0}, false},
                             Case{{560, 450, 0}, false}, Case{{540, 520, 0}, true}}) {
        kick.reset(0, -18);
        kick.mouseBegin(down);
        kick.mouseMove(each.to);
        EXPECT_EQ(kick._isShoot, each.kicks) << each.to.x << " " << each.to.y;
    }
    // That last one: straight ahead, with the rise of its 220 pixels.
    const Vec3 velocity = in_kick_frame(kick._ball->velocity);
    EXPECT_NEAR(velocity.y, 220 * 16.32f / 1920, 1e-4f);
    EXPECT_NEAR(velocity.x, 0, 0.05f);
    EXPECT_FLOAT_EQ(velocity.z, kick._zVelocity);

    // With nothing to aim at ahead of the ball, no swipe kicks it.
    app->get("AimWall").set_position({0, 5, -40});
    // The wall now stands at z -40, behind a ball at -18. The two moves end 220 and 600 pixels up,
    // so their length is not what stops the kick.
    kick.reset(0, -18);
    kick.mouseBegin(down);
    kick.mouseMove({560, 520, 0});
    kick.mouseMove({560, 900, 0});
    EXPECT_FALSE(kick._isShoot);
}

TEST_F(Penalty, TheForwardSpeedFollowsTheDistanceAndTheFrameFacesTheGoal) {
    Kickball& kick = kicker();
    struct Case {
        Vec2 spot;
        float speed;
    };
    // The speed rises evenly from 18 at a distance of 16.5 to 30 at a distance of 30, and stays
    // level outside that range. 23.25 is halfway and gives 24; the spot (10, -20) is about 22.36
    // away and gives about 23.2, so x counts as well as z.
    const float diagonal = std::sqrt(100.0f + 400.0f);
    for (const Case& each :
         {Case{{0, -16.5f}, 18}, Case{{0, -12}, 18}, Case{{0, -30}, 30}, Case{{3, -40}, 30},
          Case{{0, -23.25f}, 24}, Case{{10, -20}, 18 + 12 * (diagonal - 16.5f) / 13.5f}}) {
        kick.reset(each.spot.x, each.spot.y);
        EXPECT_NEAR(kick._zVelocity, each.speed, 1e-3f) << each.spot.y;
        // The middle of the goal is at the origin, so the direction to it is the negated spot. The
        // spot's y holds the world's z.
        const Vec3 towards_goal = glm::normalize(Vec3{-each.spot.x, 0, -each.spot.y});
        EXPECT_NEAR(glm::dot(kicker_frame_rotation() * axis::forward, towards_goal), 1, 1e-4f);
        EXPECT_NEAR(glm::distance(ball().position(), Vec3(each.spot.x, ball_height, each.spot.y)), 0, 1e-4f);
    }
}

TEST_F(Penalty, AfterTouchBendsTheBallOnlyUntilItPassesTheControlLimit) {
    Kickball& kick = kicker();
    kick.reset(0, -20);
    kick.mouseBegin({540, 300, 0});
    kick.mouseMove({540, 520, 0});
    ASSERT_TRUE(kick._isShoot);
    const float before = in_kick_frame(kick._ball->velocity).x;
    kick.mouseMove({640, 520, 0});
    // The finger moves 100 pixels to the right and not up, so the bend is measured on x alone; 0.8
    // is the initial factorLeftRightMultiply.
    EXPECT_NEAR(in_kick_frame(kick._ball->velocity).x - before, 100 * kick.factorLeftRight * 0.8f, 1e-4f);

    ASSERT_TRUE(app->wait_until([] { return ball().position().z > -kicker()._ballControlLimit; }, 3));
    // No frame runs between here and the comparison, so physics cannot alter the velocity and
    // exact equality is fair. The first move past the limit ends the control, and the second shows
    // that it stays ended.
    const Vec3 late = kick._ball->velocity;
    kick.mouseMove({900, 900, 0});
    EXPECT_FALSE(kick._canControlBall);
    kick.mouseMove({100, 100, 0});
    EXPECT_EQ(kick._ball->velocity, late) << "the rest of the swipe does nothing";
}

TEST_F(Penalty, TheComputersPathTakesItsHeightsAndRoomFromTheTables) {
    Kickball& kick = kicker();
    // Halfway between the rows for 19 and 21, so the last height is (1.5 + 1.8) / 2.
    const DataShootball at_20 = kick.heights_at(20);
    EXPECT_FLOAT_EQ(at_20._yMid_Min, 2.8f);
    EXPECT_FLOAT_EQ(at_20._yEnd_Min_When_Mid_Min, 2.2f);
    EXPECT_FLOAT_EQ(at_20._yEnd_Max_When_Mid_Max, 1.65f);
    EXPECT_FLOAT_EQ(kick.heights_at(8)._yMid_Min, 2.6f) << "nearer than the first row";
    EXPECT_FLOAT_EQ(kick.heights_at(50)._yMid_Min, 3.2f) << "past the last row";

    for (int i = 0; i < 20; ++i) {
        // 34 deep is beyond 32, where the curl room is the full 3.5 on both sides whatever the
        // aim.
        const std::vector<Vec3> hard = kick.createPath(Direction::Right, 1, 1, {0, ball_height, -34});
        EXPECT_EQ(kick._maxLeft, -3.5f);
        EXPECT_EQ(kick._maxRight, 3.5f);
        const std::vector<Vec3> easy = kick.createPath(Direction::Left, 0.5f, 0, {2, ball_height, -20});
        EXPECT_LE(easy.front().z, -3 + 1e-3f) << "it starts at the guide point";
        // Each createPath() call appends 12 samples to _debugPath, goal end first. So size - 12 is
        // the end of the easy path and size - 24 that of the hard one made just before it;
        // changing path_slices moves both offsets.
        const Vec3 end = kick._debugPath[kick._debugPath.size() - 12];
        EXPECT_TRUE(end.x <= 0 && end.x >= -3.45f) << end.x;
        const Vec3 hard_end = kick._debugPath[kick._debugPath.size() - 24];
        EXPECT_TRUE(hard_end.x >= 3.3f && hard_end.x <= 3.45f) << hard_end.x;
        for (const Vec3& point : easy) EXPECT_LT(point.z, 0);
    }
}

TEST_F(Penalty, AComputerShotIsSteeredToTheGoalAndThenFliesFree) {
    Kickball& kick = kicker();
    // With this off, on_frame() runs path_step() and not the swipe handling, whoever controls the
    // keeper.
    kick.willBeShootByUser = false;
    kick.reset(0, -20);
    kick.shoot(Direction::Left, 0.6f, 0.5f);
    ASSERT_TRUE(kick._isShootByAI);
    const std::size_t points = kick._ballPath.size();
    EXPECT_EQ(kick._index, static_cast<int>(points) - 1);
    ASSERT_TRUE(app->wait_until([&] { return !kick._isShootByAI; }, 4)) << "it lets go past the last point";
    EXPECT_GE(kick._index, 0);
    // Steering ends once the ball passes the guide point near z -3; the check leaves about a unit
    // of slack.
    EXPECT_GT(ball().position().z, -4);
}

/// Puts the ball somewhere, with a speed, and lets the judge look.
void judge_frame(Vec3 at, Vec3 velocity = {0, 0, 5}) {
    Kickball::shareAI->object().set_position(at);
    Kickball::shareAI->_ball->velocity = velocity;
    // Calling on_frame() by hand runs the judge alone, so no physics step moves the ball from
    // where it was put.
    findgoal::share->on_frame();
}

TEST_F(Penalty, TheJudgeCallsAGoalInsideTheBoxAtOnceAndAMissAfterASecond) {
    findgoal& judge = *findgoal::share;
    std::vector<std::pair<bool, Area>> decisions;
    findgoal::EventFinishShoot.subscribe(judge,
                                         [&](bool goal, Area area) { decisions.emplace_back(goal, area); });
    const float post_x = judge._pointRight->position().x, line = judge._pointDown->position().z;
    struct Case {
        const char* what;
        // `step` is added to the position once per frame, while `velocity` is only there for the
        // judge to read and does not move the ball here.
        Vec3 at, step, velocity;
        /// Frames of 1/60 s, counting the first; 0 for never.
        int frames_to_decide;
        bool goal;
    };
    // The first ball starts 0.01 short of the line and is 0.29 past it in its second frame, hence
    // 2. A second's wait takes 60 frames after the first, hence 61, and the drifting ball needs
    // one more. A ball exactly on the post's line is not inside.
    for (const Case& each : std::vector<Case>{
             {"in the middle", {0, 1, line - 0.01f}, {0, 0, 0.3f}, {0, 0, 5}, 2, true},
             {"on the post's line", {post_x, 1, line + 0.3f}, {}, {0, 0, 5}, 61, false},
             {"on the ground", {0, 0, line + 0.3f}, {}, {0, 0, 5}, 61, false},
             {"stopped short", {0, 0.2f, -5}, {}, {}, 61, false},
             // Its first frame does not advance; from the second it drifts outwards.
             {"slow and wide", {5, 0.2f, -5}, {0.01f, 0, 0.001f}, {1, 0, 0.3f}, 62, false},
             {"wide at a normal pace", {5, 0.2f, -5}, {0.01f, 0, 0.01f}, {1, 0, 10}, 0, false},
         }) {
        decisions.clear();
        ball().set_position(each.at);
        judge.eventShoot();
        int frames = 0;
        // The postfix increment leaves the first frame without a step. 150 frames are 2.5 s, well
        // past the second after which a miss would be called.
        while (decisions.empty() && frames < 150)
            judge_frame(each.at + each.step * static_cast<float>(frames++), each.velocity);
        if (each.frames_to_decide == 0) {
            EXPECT_TRUE(decisions.empty()) << each.what;
            continue;
        }
        ASSERT_EQ(decisions.size(), 1u) << each.what;
        EXPECT_EQ(frames, each.frames_to_decide) << each.what;
        EXPECT_EQ(decisions[0].first, each.goal) << each.what;
        EXPECT_EQ(decisions[0].second, each.goal ? Area::Normal : Area::None) << each.what;
    }
}

TEST_F(Penalty, TheKeeperStandsOnTheBisectorAndDivesOnlyAtABallComingAtHim) {
    KeeperController& keeper = *KeeperController::share;
    // Seen from above, the line from the ball to the keeper must make the same angle with the
    // lines to both posts, also from spots off the centre.
    for (const Vec2 spot : {Vec2{0, -20}, Vec2{8, -20}, Vec2{-6, -25}}) {
        kicker().reset(spot.x, spot.y);
        keeper.placeGK();
        const Vec3 at = keeper.object().position(), from = ball().position();
        EXPECT_NEAR(at.z, keeper_line_z, 1e-4f);
        const auto angle_to = [&](const Object& post) {
            return std::acos(
                glm::dot(glm::normalize(Vec2{at.x - from.x, at.z - from.z}),
                         glm::normalize(Vec2{post.position().x - from.x, post.position().z - from.z})));
        };
        EXPECT_NEAR(angle_to(*findgoal::share->_poleLeft), angle_to(*findgoal::share->_poleRight), 1e-4f)
            << spot.x;
    }
    kicker().reset(0, -20);
    keeper.reset();
    Object& marker = *keeper._ballTarget;
    // A target 0.5 to the side plays "save center" and one 1.5 to the side plays "save", so the
    // switch lies between them.
    for (const auto [offset, state] : {std::pair{0.5f, "save center"}, std::pair{1.5f, "save"}}) {
        marker.set_position(keeper.object().position() + Vec3{offset, 1, 0});
        keeper.evaluateTarget();
        keeper.doJump(0);
        EXPECT_EQ(keeper._animator->state_name(), state) << offset;
    }
    marker.set_position({1, 2.6f, -0.5f});
    // The curve passed in returns full weight, so the 0 comes from the marker's height of 2.6.
    EXPECT_EQ(keeper.GetHitWeight([](float) { return 1.0f; }), 0) << "nothing over 2.5 high";

    keeper.reset();
    keeper.eventShootBegin();
    kicker()._ball->velocity = {0, 0, -3};
    keeper.checkJump();
    EXPECT_FALSE(keeper._isJumped) << "a ball going away is never dived for";
}

TEST_F(Penalty, ATouchStopsTheHandsReachingAndTheHeightFollowing) {
    KeeperController& keeper = *KeeperController::share;
    keeper._height = 0.25f;
    keeper.touched(ball());
    EXPECT_EQ(keeper._isTouchedTheBall, 0);
    keeper._height = 0.9f;
    // The new height of 0.9 is set after the touch and must not reach the animator; the hit weight
    // must be 0 although the curve gives 1.
    keeper.updateParamToAnimator();
    EXPECT_NE(keeper._animator->get_float("height"), 0.9f);
    EXPECT_EQ(keeper.GetHitWeight([](float) { return 1.0f; }), 0);
}

TEST_F(Penalty, TheDiveCarriesTheKeeperAsFarAsHisReachAllows) {
    KeeperFlyAnimations& travel = *KeeperFlyAnimations::share;
    KeeperController& keeper = *KeeperController::share;
    // Both near distances are fixed at 1.2 so that the travel can be worked out by hand: a marker
    // 1.4 away needs 0.2 more, one 0.8 away is 0.4 too near, and one 2.0 away would need 0.8 but
    // is held at 0.5.
    KeeperDuplicate::share->nearDistanceLeft = KeeperDuplicate::share->nearDistanceRight = 1.2f;
    keeper._direction = 0.5f;
    struct Case {
        float marker;
        int move;
        float travel;
    };
    for (const Case& each :
         {Case{1.4f, -1, 0.2f}, Case{2.0f, -1, 0.5f}, Case{0.8f, 0, -0.4f}, Case{-1.4f, 1, 0.2f}}) {
        keeper._ballTarget->set_position(keeper.object().position() + Vec3{each.marker, 1, 0});
        travel.calculateFlyingDistance();
        EXPECT_EQ(static_cast<int>(keeper._animator->get_float("move")), each.move) << each.marker;
        EXPECT_NEAR(travel.deltaX, each.travel, 1e-4f) << each.marker;
        // deltaX counts along the dive, so the movement in the world takes the marker's sign: -1.4
        // gives a travel of 0.2 but a shift of -0.2.
        EXPECT_NEAR(travel.endX - travel.beginX, each.travel * (each.marker < 0 ? -1 : 1), 1e-4f);
    }

    const float from = keeper.object().position().x;
    travel._postSaveMoveSpeed = 1;
    travel._sign = 1;
    travel.justFinishSaving = true;
    // The wait outlasts the slide: at speed 1, a shift of only 1 after 1.5 s shows that it stopped
    // by itself.
    app->wait(1.5f);
    EXPECT_NEAR(keeper.object().position().x - from, 1, 0.05f) << "a second's slide";
    EXPECT_FALSE(travel.justFinishSaving);

    travel.IsAIControl(false);
    EXPECT_EQ(Keeper_Level::share->level(), Keeper_Level::human_level);
    EXPECT_EQ(keeper._animator->state_name(), "idle");
    // The player's keeper steps while a finger is down, and stops when it lifts.
    app->touch(0, TouchPhase::Began, {100, 1500});
    app->run_frame();
    travel.MoveGKToLeft();
    app->wait(0.5f);
    EXPECT_EQ(keeper._animator->state_name(), "move left");
    // `from` was read before the slide, which already gave about 1, so the steps must add roughly
    // another half.
    EXPECT_GT(keeper.object().position().x, from + 1.5f) << "towards +x";
    app->lift(0);
    app->wait(0.5f);
    EXPECT_EQ(keeper._animator->state_name(), "idle");
}

TEST_F(Penalty, TheKeeperCrouchesAsTheKickComesAndGetsUpShowingHowItWent) {
    Animator& keeper = *KeeperController::share->_animator;
    const Object& hips = app->get("Keeper/Hips");
    ASSERT_TRUE(app->wait_until([] { return !kicker()._isShoot && kicker()._isShooting; }, 8));
    app->wait(0.5f);
    const float standing = hips.position().y;
    EXPECT_LT(keeper.get_float("set"), 0.05f);

    // A finger on the ball: he sinks into his crouch, and rises again when it lifts without a kick.
    app->touch(0, TouchPhase::Began, app->centre_of(ball()));
    app->wait(0.6f);
    EXPECT_GT(keeper.get_float("set"), 0.95f);
    EXPECT_LT(hips.position().y, standing - 0.08f);
    app->lift(0);
    app->wait(0.8f);
    EXPECT_LT(keeper.get_float("set"), 0.05f);

    struct Case {
        Vec2 aim;
        Outcome outcome;
        float shown;
    };
    // These are the first two swipes of the sweep, but here each outcome is fixed, because the
    // animator must show 1 for a save and -1 for a goal. If the ball's flight changes, the aims
    // may need choosing again.
    for (const Case& each : {Case{{0.5f, 0.45f}, Outcome::Save, 1}, Case{{0.3f, 0.5f}, Outcome::Goal, -1}}) {
        ASSERT_EQ(shoot({each.aim}), each.outcome) << each.aim.x;
        EXPECT_EQ(keeper.get_float("outcome"), each.shown) << each.aim.x;
        app->wait(1.5f);
    }
}

TEST_F(Penalty, TheRecorderCapturesTheKeeperFromTheKickToTheNextTurn) {
    Keeper_Record& recorder = *Keeper_Record::share;
    Animator& keeper = *KeeperController::share->_animator;
    EXPECT_FALSE(keeper.is_recording());
    shoot({{0.3f, 0.5f}});
    EXPECT_TRUE(recorder.shouldCapture);
    EXPECT_TRUE(keeper.is_recording());
    ASSERT_TRUE(app->wait_until([&] { return !recorder.shouldCapture; }, 8)) << "the next turn is set up";
    EXPECT_FALSE(keeper.is_recording());

    const std::size_t frames = recorder.positionGK.size();
    EXPECT_GT(frames, 20u);
    // The tracks are parallel, with one entry for each captured frame, so equal lengths keep them
    // in step.
    EXPECT_EQ(recorder.boneLeftRecord.size(), frames);
    EXPECT_EQ(recorder._deltaTimeRecord.size(), frames);
    const bool dived = std::ranges::any_of(keeper.recording(), [](const Animator::RecordedFrame& frame) {
        return frame.state == "save" || frame.state == "save center";
    });
    EXPECT_TRUE(dived) << "the animator's buffer holds the dive";
    app->wait(1);
    EXPECT_EQ(recorder.positionGK.size(), frames) << "the last shot is kept until the next kick";
}

TEST_F(Penalty, TheRoundEndsWithItsFifthIconWhateverIsPressed) {
    SoccerBall_Manager& game = manager();
    int set_ups = 0;
    // Five presses must give five set-ups; a sixth would mean that a delayed one ran although a
    // press had cancelled it.
    Kick::EventDidPrepareNewTurn.subscribe(game, [&] { ++set_ups; });
    for (int shot = 0; shot < 5; ++shot) {
        // Raising the judge's event scores a miss without a flight. The press follows 0.1 s later,
        // while the automatic set-up is still waiting, and the 1.2 s after it leave time for the
        // mark to be filled.
        findgoal::EventFinishShoot.raise(false, Area::None);
        app->wait(0.1f);
        Demo_Kick::share->OnClick_NewTurnSamePosition();
        EXPECT_EQ(Run::pending(app->get("Game")), 0u) << "the button cancels the waiting set-up";
        app->wait(1.2f);
    }
    app->wait(4);
    EXPECT_EQ(set_ups, 5) << "no automatic set-up came after a button";
    EXPECT_TRUE(game.finalscreen->is_active());
    EXPECT_EQ(app->text("Misses"), "5");
    EXPECT_EQ(game.numscore, 0);

    // The summary keeps counting until it is closed.
    findgoal::EventFinishShoot.raise(false, Area::None);
    app->wait(5);
    // The sixth miss is added behind the open summary; closing it starts the count from 0.
    EXPECT_EQ(game.misscounter, 6);
    game.closefinalscreen();
    EXPECT_EQ(game.misscounter, 0);
}

TEST_F(Penalty, TheShotCountStandsClearOfEveryMarkInsideTheTopCard) {
    for (const Ref<Image>& mark : manager().allimages) mark->object().set_active(true);
    manager().score->text = "5";
    app->wait(0.5f);  // the marks pop in, and the count hops
    const Bounds drawn = manager().score->bounds();
    const Rect digit{Vec2(drawn.min), Vec2(drawn.max)};
    // An empty rectangle for the digit would make the checks below prove nothing, so its width is
    // checked first.
    ASSERT_GT(digit.size().x, 0);
    const Rect card = playtest::Driver::screen_area_of(app->get("Marks/Face"));
    EXPECT_TRUE(card.contains(digit.min) && card.contains(digit.max));
    for (std::size_t i = 0; i < manager().allimages.size(); ++i) {
        const Rect mark = playtest::Driver::screen_area_of(manager().allimages[i]->object());
        EXPECT_FALSE(digit.overlaps(mark)) << "mark " << i;
        EXPECT_TRUE(card.contains(mark.min) && card.contains(mark.max)) << "mark " << i;
    }
}

TEST_F(Penalty, TheGoalTriggerIsArmedAgainOnlyWhenTheNextTurnIsSetUp) {
    Kickball& kick = kicker();
    kick.on_trigger_enter(app->get("GoalTrigger"));
    EXPECT_TRUE(manager().goaldone);
    EXPECT_FALSE(kick.goal);
    findgoal::EventFinishShoot.raise(true, Area::Normal);
    // The decision takes the bounce out of the ball at once. It is back within 1.5 s, while the
    // trigger stays disarmed until the next turn.
    EXPECT_EQ(manager().Ball_PM->finish().bounce, 0);
    app->wait(1.5f);
    EXPECT_EQ(manager().Ball_PM->finish().bounce, manager().lively_bounce);
    EXPECT_FALSE(kick.goal);
    EXPECT_EQ(manager().goalcounter, 1);
    // This entry falls between the count and the next turn; `goal` is still false, so
    // on_trigger_enter() returns at once.
    kick.on_trigger_enter(app->get("GoalTrigger"));
    app->wait(3);
    EXPECT_TRUE(kick.goal);
    EXPECT_FALSE(manager().goaldone) << "a ball that rolled in after the decision counts for nothing";
}

TEST_F(Penalty, AKickStaysAsItIsCountedWhateverRollsInAfterwards) {
    struct Case {
        /// Seconds from the judge's miss to the ball rolling into the goal.
        float rolls_in_after;
        bool counts_as_goal;
    };
    // The goal trigger, not the judge, decides the count, up to the moment the mark is filled.
    for (const auto [rolls_in_after, counts_as_goal] : {Case{0.5f, true}, Case{1.2f, false}}) {
        SCOPED_TRACE(rolls_in_after);
        // Each case opens the game anew to start from zero counts, so the manager is fetched after
        // this and not before.
        app->open(30);
        app->wait(1);
        SoccerBall_Manager& game = manager();
        const Sound cheer = game.goalcheering->sound;
        int cheers = 0;
        const Subscription listening =
            audio().started.subscribe([&](const Sound& sound) { cheers += sound == cheer; });
        const auto goal_lines = [&] { return std::ranges::count(log.lines(), "goal"); };
        const auto goals_logged = goal_lines();

        findgoal::EventFinishShoot.raise(false, Area::None);
        app->wait(rolls_in_after);
        kicker().on_trigger_enter(app->get("GoalTrigger"));
        // Both cases end 2.5 s after the miss. At 0.5 s the trigger comes before the mark and
        // turns the miss into a goal; at 1.2 s it is too late and does nothing, not even write a
        // log line.
        app->wait(2.5f - rolls_in_after);  // the mark at 1 s, the splash at 2 s
        audio().started.unsubscribe(listening);

        EXPECT_EQ(game.goalcounter, counts_as_goal ? 1 : 0);
        EXPECT_EQ(game.misscounter, counts_as_goal ? 0 : 1);
        EXPECT_EQ(game.allimages[0]->sprite, counts_as_goal ? game.goaled : game.notgoaled);
        EXPECT_EQ(app->text("Splash/Words") == "GOAL!", counts_as_goal);
        EXPECT_EQ(cheers, counts_as_goal ? 1 : 0);
        EXPECT_EQ(goal_lines() - goals_logged, counts_as_goal ? 1 : 0);
    }
}

TEST_F(Penalty, TheSpotsCycleThroughTheFirstThreeRowsAndAShortTableStaysAtItsEnd) {
    SoccerBall_Manager& game = manager();
    std::vector<int> seen;
    game.NextBallPosition = 0;
    for (int shot = 0; shot < 6; ++shot) {
        game.NextBall(false);
        seen.push_back(static_cast<int>(game.BallPosition_X));
    }
    EXPECT_EQ(seen, (std::vector<int>{-6, 7, 0, -6, 7, 0}));
    // Two rows are fewer than the three of the cycle, so the second call stays at index 1. Rows
    // hold the distance as a positive number and the ball gets it negated: 19 becomes -19.
    game.BallPos_XZ = {{1, 17}, {2, 19}};
    game.NextBallPosition = 0;
    game.NextBall(false);
    game.NextBall(false);
    EXPECT_EQ(game.NextBallPosition, 1);
    EXPECT_EQ(kicker().BallPositionZ(), -19);
}

TEST_F(Penalty, TheCameraWaitsBehindTheBallAndFollowsItOnceKicked) {
    kicker().reset(-6, -20);
    BallCameraManager::share->reset();
    app->run_frame();
    const Object& camera = app->get("Camera");
    const Vec3 ball_at = ball().position();
    EXPECT_NEAR(camera.position().y, 1.7f, 1e-4f);
    EXPECT_NEAR(glm::length(Vec2{camera.position().x - ball_at.x, camera.position().z - ball_at.z}), 5,
                1e-3f);
    const Vec3 ahead = camera.forward();
    // Both directions are flattened to the ground: the camera must look along the line from the
    // ball to the middle of the goal.
    EXPECT_NEAR(
        glm::dot(glm::normalize(Vec2{ahead.x, ahead.z}), glm::normalize(Vec2{-ball_at.x, -ball_at.z})), 1,
        1e-4f);
    EXPECT_LT(ahead.y, 0) << "tilted down a little";

    kicker().mouseBegin({540, 300, 0});
    kicker().mouseMove({540, 700, 0});
    app->wait(0.5f);
    const Vec3 to_ball = glm::normalize(ball().position() - camera.position());
    // 0.99 lets the view lag about 8 degrees behind the ball.
    EXPECT_GT(glm::dot(camera.forward(), to_ball), 0.99f);
}

TEST_F(Penalty, EveryFourthShotRunsSlowNearTheGoalAndPausesHoldIt) {
    SlowMovemnt& slow = *SlowMovemnt::share;
    for (int kick = 1; kick <= 4; ++kick) {
        slow.eventShootStart();
        EXPECT_EQ(slow._slowMotion, kick == 4) << kick;
    }
    // Keeps physics from moving the ball off the spots chosen here.
    kicker()._ball->is_kinematic = true;
    app->run_frame();
    EXPECT_EQ(game_time().scale, 1) << "far from the goal it runs as ever";
    ball().set_position({0, 1, -1});
    app->run_frame();
    EXPECT_FLOAT_EQ(game_time().scale, 0.1f);
    app->wait(2);
    slow.pause();
    // If the scale were remembered again here it would be 0, and unPause() could not bring back
    // 0.1.
    slow.pause();  // a second pause changes nothing
    EXPECT_EQ(game_time().scale, 0);
    app->wait(10);
    slow.unPause();
    EXPECT_FLOAT_EQ(game_time().scale, 0.1f);
    // 2 s before the pause and 3.5 s after it make 5.5, so the game is still slow; the next second
    // goes past 6. The 10 s of pause do not count.
    app->wait(3.5f);
    EXPECT_FLOAT_EQ(game_time().scale, 0.1f) << "six real seconds in all";
    app->wait(1);
    EXPECT_EQ(game_time().scale, 1);
}

TEST_F(Penalty, TheCrowdSwaysOnTheGameClockAndHoldsStillThroughAPause) {
    Object& stadium = *shell::TavelSVManager::instance->GameOnPlay->find("Stadium");
    const Material& fans = *stadium.find("Crowd0")->get<MeshRenderer>().material;
    const auto clock = [&] { return fans.properties.at("u_clock").x; };
    const float start = clock();
    app->wait(0.5f);
    EXPECT_NEAR(clock() - start, 0.5f, 0.05f);

    SlowMovemnt& slow = *SlowMovemnt::share;
    slow.pause();
    // One frame passes after the pause before the clock is read, so the two readings can be
    // compared exactly.
    app->run_frame();
    const float paused = clock();
    app->wait(1);
    EXPECT_EQ(clock(), paused) << "a pause holds the crowd still";
    slow.unPause();
    app->wait(0.5f);
    EXPECT_GT(clock(), paused);
}

TEST_F(Penalty, LeavingTheGameLeavesNoHandlerBehind) {
    play("open 21\nwait 0.5");
    EXPECT_FALSE(Kick::EventShoot.has_handlers());
    EXPECT_FALSE(Kick::EventDidPrepareNewTurn.has_handlers());
    EXPECT_FALSE(findgoal::EventFinishShoot.has_handlers());
    // A handler left over would be called here on objects of a game that has been left; with none,
    // raising the events does nothing.
    Kick::EventShoot.raise();
    findgoal::EventFinishShoot.raise(true, Area::Top);
    KeeperController::EventBallHitGK.raise();
}

TEST_F(Penalty, TheGestureSourceReportsTapsAndSwipesOfTheDominantAxis) {
    TouchController& touches = TouchController::share();
    EXPECT_EQ(&touches, &TouchController::share());
    std::string heard;
    const auto note = [&](char letter) { return [&heard, letter](TouchController&) { heard += letter; }; };
    touches.eventTap.subscribe(note('T'));
    touches.eventSwipeLeft.subscribe(note('L'));
    touches.eventSwipeRight.subscribe(note('R'));
    touches.eventSwipeUp.subscribe(note('U'));
    touches.eventSwipeDown.subscribe(note('D'));
    touches.eventTouchBegan.subscribe(note('b'));
    touches.eventTouchEnded.subscribe(note('e'));

    app->tap(Vec2{300, 300});
    app->drag({{300, 300}, {700, 340}}, 0.2f);
    app->drag({{300, 900}, {320, 500}}, 0.2f);
    app->run_frame();
    // A tap, then a drag by (400, 40), mostly to the right, then one by (20, -400), mostly down.
    // Each gesture is reported before its touch ends. The two literals join into one string.
    EXPECT_EQ(heard,
              "bTebReb"
              "De");

    struct Case {
        Vec3 delta;
        std::string expected;
    };
    // The threshold differs by axis: exactly 5 sideways is a swipe, but upwards 5 gives nothing
    // and 5.1 is needed.
    for (const Case& each :
         {Case{{5, 0, 0}, "R"}, Case{{0, 5, 0}, ""}, Case{{0, 5.1f, 0}, "U"}, Case{{-6, 2, 0}, "L"}}) {
        heard.clear();
        touches._phase = TouchPhase::Ended;
        touches._deltaPos = each.delta;
        touches._deltaTime = 0.1f;  // so 5 pixels is exactly the threshold
        touches.SwipeGesture();
        EXPECT_EQ(heard, each.expected) << each.delta.x << " " << each.delta.y;
    }
    // The handlers write to the local `heard`, so the controller is not left to outlive it.
    destroy(touches.object());
}

TEST_F(Penalty, NoBallGetsThroughAPostOrTheKeeperAtTheFastestKick) {
    kicker().reset(0, -20);
    app->wait(0.2f);
    const Vec3 keeper = KeeperController::share->object().position();
    struct Case {
        const char* what;
        Vec3 from;
        float stays_before;
    };
    // At 30 a second the 6 units to the goal line take 0.2 s, so the 0.6 s wait covers both impact
    // and rebound. The first ball starts level with the middle of the post on the -x side.
    for (const Case& each : {Case{"a post", {-goal_half_width - post_radius, 1.2f, -6}, 0},
                             Case{"the bar", {1, goal_height + post_radius + 0.1f, -6}, 0},
                             Case{"the keeper's chest", {keeper.x, 1.45f, -6}, keeper.z}}) {
        ball().set_position(each.from);
        kicker()._ball->velocity = {0, 0.5f, 30};
        kicker()._ball->angular_velocity = {};
        app->wait(0.6f);
        // Position alone would also pass for a ball stuck in front of the obstacle; the reversed
        // speed shows that it bounced.
        EXPECT_LT(ball().position().z, each.stays_before) << each.what;
        EXPECT_LT(kicker()._ball->velocity.z, 0) << each.what << " sends it back";
    }
}

}  // namespace
}  // namespace games::penalty
