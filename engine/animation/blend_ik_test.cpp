/*
 * Checks how clips are mixed on a parameter grid, how limbs bend towards goals and how a skin
 * follows its bones. The blend tests use clips that hold one value, so a result depends on the
 * weights alone. The limb tests share an arm of two bones, each 1 long, first on its own and then
 * driven by an animator. Expected positions are worked out by hand from these simple lengths and
 * angles.
 */
#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using BlendAndReach = support::EngineTest;

Clip hold_at(Object& target, Vec3 at, float seconds = 1) {
    return Clip(seconds).position(target, {{0, at}, {seconds, at}});
}

TEST(BlendWeights, AreMultilinearOnTheGridAndClampedAtItsEdges) {
    BlendTree tree{{"side", "height"}, {}};
    // Height changes fastest, so indices 0 to 2 are side 0 and 3 to 5 are side 1. At {0.25, 0.25}
    // the sides share 0.75 and 0.25 and the heights 0.5, 0.5 and 0, which gives 0.375 twice and
    // 0.125 twice.
    for (const float side : {0.0f, 1.0f})
        for (const float height : {0.0f, 0.5f, 1.0f}) tree.motions.push_back({Clip(1), {side, height}});
    struct Case {
        std::vector<float> point;
        std::vector<float> expected;
    };
    for (const Case& each : std::vector<Case>{
             {{0, 0}, {1, 0, 0, 0, 0, 0}},
             {{0.25f, 0.25f}, {0.375f, 0.375f, 0, 0.125f, 0.125f, 0}},
             {{1, 0.75f}, {0, 0, 0, 0, 0.5f, 0.5f}},
             {{-3, 9}, {0, 0, 1, 0, 0, 0}},
         }) {
        const std::vector<float> weights = blend_weights(tree, each.point);
        for (std::size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(weights[i], each.expected[i], 1e-5f) << i;
    }
    tree.motions.pop_back();  // a missing node hands its share on
    const std::vector<float> weights = blend_weights(tree, {1, 1});
    // The removed motion stood at {1, 1}, exactly on the point, so no other has a share. The
    // nearest left is {1, 0.5}, at index 4.
    EXPECT_NEAR(weights[4], 1, 1e-5f);
    EXPECT_THROW(blend_weights(tree, {0.5f}), std::invalid_argument);
}

TEST_F(BlendAndReach, ABlendStateFollowsItsParametersAndTakesTheBlendedLength) {
    Object& thing = create_object("thing");
    auto& animator = thing.add<Animator>();
    animator.add_state("Idle", Clip{})
        .add_state(
            "Lean",
            BlendTree{{"side"}, {{hold_at(thing, {-2, 0, 0}, 1), {0}}, {hold_at(thing, {2, 0, 0}, 3), {1}}}});
    animator.play("Lean");
    animator.set_float("side", 0.25f);
    animator.advance(0);
    // 0.75 of -2 and 0.25 of 2 make -1. The length mixes the same way: 0.75 * 1 + 0.25 * 3 = 1.5,
    // so the 0.75 seconds below are half of it.
    EXPECT_NEAR(thing.position().x, -1, 1e-4f);
    EXPECT_NEAR(animator.state_seconds(), 1.5f, 1e-4f);
    animator.advance(0.75f);
    EXPECT_NEAR(animator.normalised_time(), 0.5f, 1e-4f);
    animator.set_float("side", 1);
    animator.advance(0);
    EXPECT_NEAR(thing.position().x, 2, 1e-4f);
}

TEST_F(BlendAndReach, RotationsBlendTheShortWayRound) {
    Object& thing = create_object("thing");
    auto& animator = thing.add<Animator>();
    animator.add_state("Turn", BlendTree{{"t"},
                                         {{Clip(1).rotation(thing, {{0, {0, 170, 0}}}), {0}},
                                          {Clip(1).rotation(thing, {{0, {0, -170, 0}}}), {1}}}});
    animator.set_float("t", 0.5f);
    animator.advance(0);
    // The short way from 170 to -170 passes through 180, the long way through 0. The sign is
    // dropped because 180 and -180 are the same turn.
    EXPECT_NEAR(std::abs(thing.local_euler().y), 180, 0.5f);
}

/// A shoulder at the origin, an elbow 1 along x, a hand 1 further, the elbow slightly bent upwards.
struct Arm {
    explicit Arm(Object& root)
        : shoulder(root.add_child("Shoulder")),
          elbow(shoulder.add_child("Elbow", {1, 0, 0})),
          hand(elbow.add_child("Hand", {1, 0, 0})) {
        // The upper arm rises by 10 degrees and the forearm falls by 10, which puts the elbow
        // above the line from shoulder to hand. A straight arm would show no side to bend towards.
        shoulder.set_local_euler({0, 0, 10});
        elbow.set_local_euler({0, 0, -20});
    }
    Limb limb() { return {shoulder, elbow, hand}; }
    // Must stay in this order: members are initialised as declared, and each is made as a child of
    // the one before.
    Object &shoulder, &elbow, &hand;
};

TEST_F(BlendAndReach, ALimbReachesAGoalKeepsItsBonesAndBendsTheWayItBent) {
    Arm arm(create_object("body"));
    const Vec3 elbow_side = arm.elbow.position();
    // The goals lie about 1.33, 0.92 and 1.62 from the shoulder, all within the arm's length of 2.
    for (const Vec3 goal : {Vec3{1.2f, 0.3f, 0.5f}, Vec3{0.4f, -0.8f, 0.2f}, Vec3{0.1f, 1.5f, -0.6f}}) {
        reach(arm.limb(), goal);
        EXPECT_NEAR(glm::distance(arm.hand.position(), goal), 0, 1e-3f);
        EXPECT_NEAR(glm::length(arm.elbow.position()), 1, 1e-4f);
        EXPECT_NEAR(glm::distance(arm.elbow.position(), arm.hand.position()), 1, 1e-4f);
    }
    EXPECT_GT(elbow_side.y, 0);
    reach(arm.limb(), {10, 0, 0});  // out of reach: stretched towards it
    EXPECT_NEAR(arm.hand.position().x, 2, 1e-2f);
    const Vec3 before = arm.hand.position();
    // A weight of 0 must leave the arm exactly as it was, hence the comparison without tolerance.
    reach(arm.limb(), {0, 1, 0}, 0);
    EXPECT_EQ(arm.hand.position(), before);
}

TEST_F(BlendAndReach, TheAnimatorsHandsReachByWeightWithoutDrifting) {
    Object& body = create_object("body");
    Arm left(body), right(body);
    // Only the left shoulder has a track. The elbow gets its old rotation back from the animator's
    // saved pose alone.
    auto& animator = body.add<Animator>(Clip::looping(1).rotation(left.shoulder, {{0, {0, 0, 10}}}));
    animator.set_hands(left.limb(), right.limb());
    const Vec3 rest = left.hand.position();
    const Vec3 goal{1, 1, 0.5f};
    animator.ik_pass.subscribe([&] {
        animator.set_ik_position(Hand::Left, goal);
        animator.set_ik_weight(Hand::Left, 3);  // clamped to 1
    });
    run_frames(10);
    EXPECT_NEAR(glm::distance(left.hand.position(), goal), 0, 1e-3f);
    EXPECT_EQ(animator.ik_weight(Hand::Left), 1);
    EXPECT_EQ(animator.ik_weight(Hand::Right), 0);

    // Without the handler, the goal keeps its last position and the weight is no longer set to 1
    // in each pass.
    animator.ik_pass.clear();
    animator.set_ik_weight(Hand::Left, 0.5f);
    run_frames(10);
    const Vec3 halfway = left.hand.position();
    run_frames(10);
    // If each frame bent the already bent arm, half of the remaining way would be added each time
    // and the hand would end up at the goal.
    EXPECT_NEAR(glm::distance(left.hand.position(), halfway), 0, 1e-4f) << "it does not creep on";
    // Half the weight brings the hand to the midpoint between rest and goal, not merely to half of
    // each joint's turn.
    EXPECT_NEAR(glm::distance(halfway, glm::mix(rest, goal, 0.5f)), 0, 1e-3f);
    animator.set_ik_weight(Hand::Left, 0);
    run_frames(1);
    EXPECT_NEAR(glm::distance(left.hand.position(), rest), 0, 1e-4f) << "the animated pose comes back";
}

TEST_F(BlendAndReach, ASkinFollowsItsBonesByWeight) {
    Object& body = create_object("body");
    body.set_local_position({5, 0, 0});
    Object& hip = body.add_child("Hip");
    Object& knee = hip.add_child("Knee", {0, -1, 0});
    MeshData leg;
    for (const float y : {0.0f, -1.5f, -2.0f}) leg.add_vertex({.position = {0, y, 0}, .normal = axis::right});
    std::vector<Influence> weights{{{0}, {1}}, {{0, 1}, {0.5f, 0.5f}}, {{1}, {1}}};
    // Added while the leg is still straight; the positions expected below are turns away from that
    // pose.
    auto& skin =
        body.add<SkinnedMeshRenderer>(leg, weights, std::vector<Object*>{&hip, &knee}, materials::silicone());

    knee.set_local_euler({0, 0, 90});  // the shin swings out to the side
    skin.update_skin();
    const std::vector<Vertex>& shown = skin.mesh->data().vertices;
    EXPECT_NEAR(glm::distance(shown[0].position, Vec3(0, 0, 0)), 0, 1e-4f);
    // The hip alone leaves this vertex at {0, -1.5}; the knee alone swings it to {0.5, -1}. Their
    // mean is {0.25, -1.25}.
    EXPECT_NEAR(glm::distance(shown[1].position, Vec3(0.25f, -1.25f, 0)), 0, 1e-4f) << "half of each bone";
    EXPECT_NEAR(glm::distance(shown[2].position, Vec3(1, -1, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(shown[2].normal, Vec3(0, 1, 0)), 0, 1e-4f);

    body.set_local_position({-5, 0, 0});  // moving the whole body changes nothing in its own space
    skin.update_skin();
    EXPECT_NEAR(glm::distance(skin.mesh->data().vertices[2].position, Vec3(1, -1, 0)), 0, 1e-4f);
    // The leg has three vertices but only two influences are given.
    EXPECT_THROW(body.add<SkinnedMeshRenderer>(leg, std::vector<Influence>(2), std::vector<Object*>{&hip},
                                               materials::silicone()),
                 std::invalid_argument);
}

}  // namespace
}  // namespace engine
