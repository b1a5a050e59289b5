#include "games/ballgames/penalty/camera.hpp"
#include "games/ballgames/penalty/find_goal.hpp"
#include "games/ballgames/penalty/keeper_travel.hpp"
#include "games/ballgames/penalty/rounds.hpp"
#include "games/ballgames/penalty/stadium.hpp"
#include "games/common/touch_controller.hpp"
#include "tests/support/app_test.hpp"

namespace games::penalty {
namespace {

enum class Outcome { Goal, Save, Miss };

class Penalty : public support::AppTest {
protected:
    Penalty() { play("open 30\nwait 1"); }

    static Kickball& kicker() { return *Kickball::shareAI; }
    static SoccerBall_Manager& manager() { return *SoccerBall_Manager::instance; }
    static Object& ball() { return kicker().object(); }

    /// Waits for the turn to be ready, then swipes from the ball along `path` (screen fractions).
    void swipe(std::vector<Vec2> path, float seconds = 0.22f) {
        ASSERT_TRUE(app->wait_until([] { return !kicker()._isShoot && kicker()._isShooting; }, 8));
        app->wait(0.6f);
        std::vector<Vec2> points{app->centre_of(ball())};
        for (const Vec2 at : path) points.push_back(app->at(at.x, at.y));
        app->drag(points, seconds);
    }
    /// Swipes, and waits for the judge.
    Outcome shoot(std::vector<Vec2> path, float seconds = 0.22f) {
        std::optional<bool> goal;
        bool touched_keeper = false;
        const Subscription decided =
            findgoal::EventFinishShoot.subscribe([&](bool is_goal, Area) { goal = is_goal; });
        const Subscription saved = KeeperController::EventBallHitGK.subscribe([&] { touched_keeper = true; });
        swipe(std::move(path), seconds);
        EXPECT_TRUE(app->wait_until([&] { return goal.has_value(); }, 12)) << "every shot is decided";
        findgoal::EventFinishShoot.unsubscribe(decided);
        KeeperController::EventBallHitGK.unsubscribe(saved);
        return goal.value_or(false) ? Outcome::Goal : touched_keeper ? Outcome::Save : Outcome::Miss;
    }
};

/// Watches the ball for passing through the net: behind it, below the bar, without having gone over.
struct NetWatch : Behaviour {
    bool went_over = false, went_through = false;
    void on_step() override {
        const Vec3 at = object().position();
        if (at.z > -0.5f && at.y > goal_height + 0.1f) went_over = true;
        if (at.z > net_depth + 0.15f && std::abs(at.x) < goal_half_width && at.y < goal_height && !went_over)
            went_through = true;
    }
};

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

}  // namespace
}  // namespace games::penalty
