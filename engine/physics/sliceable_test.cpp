/*
 * Cuts a turned and stretched bar and checks, by rays and masses, that each part has its own
 * collider and body, then lets one part fall.
 */
#include "engine/physics/sliceable.hpp"

#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using SliceableTest = support::EngineTest;

TEST_F(SliceableTest, CutsInWorldSpaceAndGivesEachPartItsOwnColliderBodyAndMaterial) {
    Object& bar = create_object("Bar");
    bar.set_position({10, 0, 0}).set_euler({0, 90, 0}).set_local_scale({1, 1, 4});  // from x = 8 to 12
    bar.add<MeshRenderer>(make_mesh(solids::rounded_box(Vec3{1}, 0)), materials::gloss());
    bar.add<Collider>({.shape = shape::Box{}});
    bar.add<Body>({.mass = 4, .is_kinematic = true});
    auto& sliceable = bar.add<Sliceable>();

    // The plane only grazes the end face.
    EXPECT_EQ(sliceable.slice({axis::right, {12, 0, 0}}), nullptr);
    // One of four units of length is cut off, so the masses become 1 and 3.
    Object* end = sliceable.slice({axis::right, {11, 0, 0}});
    ASSERT_NE(end, nullptr);

    const auto under = [](float x) { return physics().raycast({{x, 5, 0}, -axis::up}).value().object; };
    EXPECT_EQ(under(10.9f), &bar);
    EXPECT_EQ(under(11.1f), end);
    EXPECT_NEAR(end->get<Body>().mass, 1, 1e-3f);
    EXPECT_NEAR(bar.get<Body>().mass, 3, 1e-3f);
    EXPECT_NE(end->get<MeshRenderer>().material, bar.get<MeshRenderer>().material);

    // The remaining bar is still kinematic and must stay, which shows that the bodies are
    // separate.
    end->get<Body>().is_kinematic = false;
    run_seconds(1);
    EXPECT_LT(end->position().y, -1);
    EXPECT_EQ(bar.position().y, 0);
}

}  // namespace
}  // namespace engine
