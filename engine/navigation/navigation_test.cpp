#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

/// A floor of 10 by 10 with a wall across its middle, open only at the far left end, and a box on
/// the right that stands alone.
MeshData walled_floor() {
    MeshData scene = solids::ground({10, 10}, {10, 10});
    scene.append(solids::rounded_box({8, 2, 0.4f}, 0).move({1, 1, 0}));
    scene.append(solids::rounded_box({1.2f, 2, 1.2f}, 0).move({3, 1, 3}));
    return scene;
}

float length_of(const std::vector<Vec3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

const NavMeshPtr& walled() {
    static const NavMeshPtr mesh = NavMesh::build(walled_floor(), {.agent_radius = 0.3f});
    return mesh;
}

TEST(NavMesh, TheWayGoesRoundTheWallThroughItsGap) {
    const std::vector<Vec3> path = walled()->find_path({2, 0, -2}, {2, 0, 2});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.front().x, 2, 0.05f);
    EXPECT_NEAR(path.back().z, 2, 0.05f);
    // Through the gap, between x = -5 and the wall's end at x = -3, clear of both by the radius.
    const bool passes_gap = std::ranges::any_of(path, [](Vec3 p) { return p.x < -2.6f && p.x > -4.8f; });
    EXPECT_TRUE(passes_gap);
    EXPECT_GT(length_of(path), 11);
}

TEST(NavMesh, KeepsTheRadiusFromEdgesAndStopsNearestToWhatItCannotReach) {
    // The floor's edge, and the top of the box, are not walkable.
    const Vec3 edge = walled()->nearest_point({4.99f, 0, -4.99f}).value();
    EXPECT_LT(edge.x, 4.75f);
    EXPECT_GT(edge.z, -4.75f);
    const std::vector<Vec3> to_box = walled()->find_path({-2, 0, 3}, {3, 2, 3});
    ASSERT_FALSE(to_box.empty());
    EXPECT_LT(to_box.back().y, 0.2f);
    EXPECT_GT(glm::distance(Vec2(to_box.back().x, to_box.back().z), Vec2(3, 3)), 0.6f);
    EXPECT_LT(glm::distance(Vec2(to_box.back().x, to_box.back().z), Vec2(3, 3)), 1.2f);
    // Sliding into the wall leaves it on this side.
    EXPECT_LT(walled()->move_along_surface({1, 0, -1}, {1, 0, 1}).z, -0.4f);
}

TEST(NavMesh, NothingWalkableIsAnError) {
    EXPECT_THROW(NavMesh::build({}), std::runtime_error);
    EXPECT_THROW(NavMesh::build(solids::wall({4, 4})), std::runtime_error);
}

struct Agent : support::EngineTest {
    NavAgent& add_agent(Vec3 at, const NavAgentDef& def = {}) {
        Object& object = create_object("agent");
        object.set_position(at);
        return object.add<NavAgent>(walled(), def);
    }
};

TEST_F(Agent, DrivesToItsDestinationAndFacesTheWay) {
    for (const bool drives : {false, true}) {
        NavAgent& agent = add_agent({2, 0, -2}, {.drives = drives});
        run_seconds(0.1f);
        agent.set_destination({2, 0, 2});
        run_seconds(1);
        EXPECT_LT(agent.object().forward().x, -0.5f) << "it heads for the gap first";
        run_seconds(12);
        EXPECT_TRUE(agent.has_arrived());
        EXPECT_LT(glm::distance(agent.object().position(), Vec3{2, 0, 2}), 0.1f) << drives;
        destroy(agent.object());
        run_seconds(0.1f);
    }
}

TEST_F(Agent, StoppingBrakesWhereItIsAndResumingGoesOn) {
    NavAgent& agent = add_agent({-4, 0, -3}, {.speed = 3, .acceleration = 20});
    run_seconds(0.1f);
    agent.set_destination({4, 0, -3});
    run_seconds(1);
    agent.stop();
    const Vec3 braked = agent.object().position();
    run_seconds(1);
    EXPECT_LT(glm::distance(agent.object().position(), braked), 0.3f);
    EXPECT_EQ(agent.current_speed(), 0);
    agent.resume();
    run_seconds(4);
    EXPECT_LT(glm::distance(agent.object().position(), Vec3{4, 0, -3}), 0.1f);
}

}  // namespace
}  // namespace engine
