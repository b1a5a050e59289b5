/*
 * Tests both labyrinth games by running them in the app. One group floods the floor with probes
 * against the games' own colliders, to show that each finish and goal can be reached by a ball of
 * that size. The others place balls directly, tilt or swipe, let time pass and then check
 * counters, texts and positions. Waits are chosen around the games' own delays: one second for the
 * puzzle's restart, two of confetti and three of guard for the maze.
 */
#include <queue>

#include "games/ballgames/labyrinth/labyrinth_maze.hpp"
#include "games/ballgames/labyrinth/labyrinth_puzzle.hpp"
#include "tests/support/app_test.hpp"

namespace games::labyrinth {
namespace {

constexpr int labyrinth_game = 36, maze_game = 37;
std::string where(Vec3 p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

class Labyrinths : public support::AppTest {
protected:
    void open(int game) {
        // Lets the game start up before a test looks at its objects.
        app->open(game);
        app->wait(0.2f);
    }
    // Makes a unit vector from its x and y parts: {0.5, 0.3} gets z = -sqrt(0.66), about -0.81.
    // The length of `towards` must not exceed 1.
    void tilt(Vec2 towards) { app->motion.tilt = {towards, -std::sqrt(1 - glm::dot(towards, towards))}; }
    static labyrinthPuzzleScript& puzzle() { return app_object("Ball").get<labyrinthPuzzleScript>(); }
    static labyrinthMazeManager& maze() { return *labyrinthMazeManager::instance; }
    static Object& app_object(std::string_view name) {
        return *shell::TavelSVManager::instance->GameOnPlay->find(name);
    }
};

/// The places on the floor where a ball's centre can be, as far as walls, posts and holes allow,
/// found through the game's own colliders: a grid of probes flooded from a start.
class Reach {
public:
    // Collects the area of the solid colliders, which later bounds the flood. Objects with a
    // freely moving body are left out, while a kinematic board still counts.
    Reach(Object& game, float ball_radius) : radius_(ball_radius) {
        for (const Collider* collider : game.find_below<Collider>()) {
            if (collider->is_trigger()) continue;
            const Bounds bounds = collider->bounds();
            if (collider->object().find_above<Body>() && !collider->object().find_above<Body>()->is_kinematic)
                continue;  // a ball
            area_.include(bounds);
        }
    }

    /// Flood from `from`; true when `to` is within a step of a reached probe.
    bool joins(Vec3 from, Vec3 to) {
        // Snaps a place to the probe grid by x and z alone: with a step of 0.2, x = 2.4 becomes
        // 12.
        const auto key = [&](Vec3 p) { return IVec2(glm::round(Vec2{p.x, p.z} / step_)); };
        std::set<std::pair<int, int>> seen;
        std::queue<IVec2> open;
        const IVec2 first = key(from), last = key(to);
        open.push(first);
        // Probes are marked when queued, not when visited, so none is queued twice.
        seen.insert({first.x, first.y});
        while (!open.empty()) {
            const IVec2 at = open.front();
            open.pop();
            // A distance of 1.5 takes in the diagonal neighbours, at about 1.41, but not a probe
            // two steps away. The target itself need not be free.
            if (glm::length(Vec2(at - last)) <= 1.5f) return true;
            for (const IVec2 next :
                 {at + IVec2{1, 0}, at - IVec2{1, 0}, at + IVec2{0, 1}, at - IVec2{0, 1}}) {
                if (seen.contains({next.x, next.y}) || !is_free(next)) continue;
                seen.insert({next.x, next.y});
                open.push(next);
            }
        }
        // The flood has run dry. It must at some point, because probes outside the area are never
        // free.
        return false;
    }

private:
    bool is_free(IVec2 probe) const {
        // Held 0.05 above its resting height and slightly shrunk, the sphere does not touch the
        // floor it stands over.
        const Vec3 centre{static_cast<float>(probe.x) * step_, radius_ + 0.05f,
                          static_cast<float>(probe.y) * step_};
        // Using the area's own lowest y leaves x and z to decide.
        if (!area_.contains({centre.x, area_.min.y, centre.z})) return false;
        for (Object* hit : physics().overlap_sphere(centre, radius_ * 0.98f, {.hits_triggers = false})) {
            // Balls move away in play, so they do not block a probe; whatever else is hit does.
            if (hit->tag != "ball") return false;
        }
        // Over a hole the floor is not there: the ray goes on to the bottom of the hole.
        const auto floor =
            physics().raycast({centre, -axis::up}, {.hits_triggers = false, .max_distance = 2 * radius_});
        // Over the floor the distance is the radius plus 0.05. Over a hole the plate lies 1.2
        // deeper, beyond the ray's reach of two radii, so nothing is hit and the probe is refused.
        return floor && floor->distance < radius_ + 0.1f;
    }

    float radius_;
    float step_ = 0.2f;
    Bounds area_;
};

TEST_F(Labyrinths, EveryFinishCanBeReachedByABallOfThatSize) {
    open(labyrinth_game);
    // The radius must match the game's ball, since a smaller one could pass gaps that the real
    // ball cannot.
    Reach reach(*hub().GameOnPlay, 0.75f);
    const Vec3 start = puzzle().startpos->position();
    for (const Ref<Object>& finish : puzzle().finishPositions) {
        SCOPED_TRACE(where(finish->position()));
        EXPECT_TRUE(reach.joins(start, finish->position()));
    }
    // The probes do see walls: nothing joins the start to a point beyond the frame.
    EXPECT_FALSE(reach.joins(start, {0, 0, 30}));
}

TEST_F(Labyrinths, EveryMazeStartCanReachTheGoal) {
    open(maze_game);
    // The maze's balls are smaller than the labyrinth's, and the flood uses their radius.
    Reach reach(*hub().GameOnPlay, 0.62f);
    const Vec3 goal = app_object("Goal").position();
    for (const Ref<Object>& start : maze().startpos) {
        SCOPED_TRACE(where(start->position()));
        EXPECT_TRUE(reach.joins(start->position(), goal));
    }
}

TEST_F(Labyrinths, TheFinishCountsOnceAndAHoleOnlyRestarts) {
    open(labyrinth_game);
    Object& ball = app_object("Ball");
    const Vec3 lift{0, 0.75f, 0};
    // Stopping the body clears the speed left from the previous place, which could carry the ball
    // out of the trigger before it is noticed.
    const auto drop_into = [&](Vec3 place) {
        ball.set_position(place + lift);
        ball.get<Body>().stop();
        app->wait(0.1f);
    };
    // Holes are the board's children tagged "fail"; the test needs at least two of them.
    std::vector<Vec3> holes;
    for (Object* hole : app_object("Board").children())
        if (hole->tag == "fail") holes.push_back(hole->position());

    drop_into(puzzle().finishPrefab->position());
    EXPECT_EQ(puzzle().counter, 1);
    EXPECT_TRUE(puzzle().finishdone);
    drop_into(holes[0]);  // within the same second: neither counted nor restarted again
    // Together with the two short waits before it, this passes the one-second restart delay.
    app->wait(1);
    EXPECT_EQ(app->text("Counter"), "1");
    EXPECT_FALSE(puzzle().finishdone);
    EXPECT_LT(glm::distance(ball.position(), puzzle().startpos->position()), 0.2f);

    drop_into(holes[1]);
    // The restart is delayed, so a tenth of a second later the ball must still be near the hole.
    EXPECT_LT(glm::distance(ball.position(), holes[1]), 2.0f);
    app->wait(1);
    EXPECT_LT(glm::distance(ball.position(), puzzle().startpos->position()), 0.2f);
    EXPECT_EQ(puzzle().counter, 1);
    // The finish is placed at random, so the test accepts whichever of the listed places it took.
    const bool on_a_place = std::ranges::any_of(puzzle().finishPositions, [&](const Ref<Object>& place) {
        return glm::distance(place->position(), puzzle().finishPrefab->position()) < 0.01f;
    });
    EXPECT_TRUE(on_a_place);
}

TEST_F(Labyrinths, AFastBallNeverPassesThroughAWallOrTheFrame) {
    open(labyrinth_game);
    Object& ball = app_object("Ball");
    // A cell with a wall on its right and the frame on its left.
    const Vec3 top_left = puzzle().finishPositions.at(3)->position() + Vec3{0, 0.75f, 0};
    for (const Vec3 towards : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}}) {
        SCOPED_TRACE(where(towards));
        ball.set_position(top_left);
        // Unhindered, the ball would cover 40 units in the half second, so staying within 3.5
        // shows that it was stopped.
        ball.get<Body>().velocity = towards * 80.0f;
        app->wait(0.5f);
        EXPECT_LT(glm::distance(Vec2{ball.position().x, ball.position().z}, Vec2{top_left.x, top_left.z}),
                  3.5f);
        // A ball that had dropped into a hole or under the floor would be lower than this.
        EXPECT_GT(ball.position().y, 0.5f);
    }
}

class Maze : public Labyrinths {
protected:
    void open_maze() {
        open(maze_game);
        // Raised by the ball's radius, so that balls put there rest on the floor.
        goal_ = app_object("Goal").position() + Vec3{0, 0.62f, 0};
    }
    void put_in_goal(const Ref<Object>& ball, float across) {
        // Callers pass -4, 0 and 4 for `across`, far enough apart that the balls do not overlap.
        ball->set_position(goal_ + Vec3{across, 0, -0.4f});
        ball->get<Body>().stop();
    }
    void take_out(const Ref<Object>& ball) {
        ball->set_position(maze().startpos[0]->position());
        ball->get<Body>().stop();
    }

    Vec3 goal_;
};

TEST_F(Maze, CompletesOnlyWhileAllThreeBallsAreReallyInside) {
    open_maze();
    put_in_goal(maze().ball_one, -4);
    put_in_goal(maze().ball_two, 0);
    app->wait(0.2f);
    take_out(maze().ball_two);  // leaves before the third arrives
    put_in_goal(maze().ball_three, 4);
    app->wait(0.2f);
    // Three balls have entered by now, but one has left again, so the count must be two and
    // nothing completes.
    EXPECT_EQ(maze().ball_counter, 2);
    EXPECT_EQ(maze().counter, 0);

    put_in_goal(maze().ball_two, 0);
    app->wait(0.2f);
    EXPECT_EQ(app->text("Counter"), "1");
    EXPECT_TRUE(app->is_shown("Confetti"));
    // The confetti began during the last wait, so two more seconds see it out and the balls moved
    // back to their starts, which empties the goal.
    app->wait(2);
    EXPECT_FALSE(app->is_shown("Confetti"));
    EXPECT_EQ(maze().ball_counter, 0);

    // In the guard after a completion a ball that comes in and goes out again no longer counts.
    put_in_goal(maze().ball_one, -4);
    app->wait(0.2f);
    take_out(maze().ball_one);
    put_in_goal(maze().ball_two, 0);
    put_in_goal(maze().ball_three, 4);
    // Outlasts the three-second guard. Once it ends the manager looks at the count again, and two
    // balls must not complete the maze.
    app->wait(3.5f);
    EXPECT_EQ(maze().ball_counter, 2);
    EXPECT_EQ(maze().counter, 1);
}

TEST_F(Maze, BallsStayOnTheBoardWhenItIsTippedAsFastAsItGoes) {
    // Stored before the game opens, because the manager reads the setting as it starts.
    settings().set_int(labyrinthMazeManager::control_key, 1);
    open_maze();
    app->drag({app->at(0.2f, 0.9f), app->at(0.9f, 0.1f), app->at(0.2f, 0.9f), app->at(0.9f, 0.1f)}, 0.5f);
    app->wait(4);
    // The maze has 7 by 9 cells of 2.2 units, so half the floor is 7.7 by 9.9.
    const Vec2 half = Vec2{7 * 2.2f, 9 * 2.2f} / 2.0f;
    for (const Ref<Object>& ball : {maze().ball_one, maze().ball_two, maze().ball_three}) {
        // Undoing the board's rotation gives the ball's place as seen from the board, where a ball
        // on the floor has its radius as height.
        const Vec3 on_board = glm::inverse(maze().labyrinthmazemain->rotation()) * ball->position();
        EXPECT_LT(std::abs(on_board.x), half.x);
        EXPECT_LT(std::abs(on_board.z), half.y);
        EXPECT_NEAR(on_board.y, 0.62f, 0.1f);
    }
}

TEST_F(Maze, TheStoredSwipeModeIgnoresTheTiltAndTipsTheBoardAtMostThirtyDegrees) {
    settings().set_int(labyrinthMazeManager::control_key, 1);
    open_maze();
    EXPECT_TRUE(maze().swipecontrol);
    EXPECT_TRUE(app->is_shown("Swipe"));
    EXPECT_FALSE(app->is_shown("Tilt"));
    Object& board = *maze().labyrinthmazemain;
    const Vec3 resting = maze().ball_one->position();
    tilt({0.5f, 0.3f});
    app->wait(1);
    // In swipe mode the tilt must move neither the ball nor the board.
    EXPECT_LT(glm::distance(maze().ball_one->position(), resting), 0.05f);
    EXPECT_EQ(board.rotation(), no_rotation);

    app->drag({app->at(0.2f, 0.9f), app->at(0.9f, 0.1f), app->at(0.2f, 0.9f), app->at(0.9f, 0.1f)}, 1);
    const auto& move = board.get<labyrinthMazeMove>();
    // The board turns at most 3 degrees a frame, so it needs time to catch up with the swipe.
    app->wait(0.5f);
    EXPECT_FLOAT_EQ(move.RotX, 30);
    EXPECT_FLOAT_EQ(move.RotY, 30);
    // Tips of 30 degrees about two perpendicular axes do not add up to 60: the cosine of half the
    // angle is cos(15°) squared, about 0.933, which makes roughly 42 degrees.
    EXPECT_NEAR(glm::angle(board.rotation()), to_radians(42.9f), to_radians(1));

    play("tap Control\nwait 0.5");
    EXPECT_EQ(settings().get_int(labyrinthMazeManager::control_key), 0);
    EXPECT_TRUE(maze().tiltcontrol);
    // Switching to tilt only sets a flat target; the half second gives the board time to turn back
    // to it.
    EXPECT_NEAR(glm::angle(board.rotation()), 0, 1e-3f);
    EXPECT_FLOAT_EQ(move.RotX, 30);  // the next swipe carries on from there
}

TEST_F(Maze, AnUnknownStoredControlIsLeftAlone) {
    // Only 0 and 1 stand for a control, so 5 selects no mode and the button must not overwrite it.
    settings().set_int(labyrinthMazeManager::control_key, 5);
    open_maze();
    maze().switchcontrol();
    EXPECT_EQ(settings().get_int(labyrinthMazeManager::control_key), 5);
}

}  // namespace
}  // namespace games::labyrinth
