/*
 * Runs whole scenes through the engine and checks what bodies, triggers, rays and presses do in 3D
 * and 2D. Scenes are built from objects with colliders, run for some seconds or frames, and then
 * compared with values worked out by hand. A Witness on an object records the callbacks it gets.
 * Tolerances leave room for the solver's small errors.
 */
#include "engine/engine.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

// Counts callbacks, and keeps the details of the latest contact only.
struct Witness : Behaviour {
    void on_contact(const Contact& contact) override {
        ++contacts;
        impact = contact.relative_velocity;
        normal = contact.normal;
        touched = contact.own.name;
    }
    void on_trigger_enter(Object&) override { ++entries; }
    void on_trigger_stay(Object&) override { ++stays; }
    void on_trigger_exit(Object&) override { ++exits; }
    void on_press() override { ++presses; }
    void on_release() override { ++releases; }

    int contacts = 0, entries = 0, stays = 0, exits = 0, presses = 0, releases = 0;
    Vec3 impact, normal;
    std::string touched;
};

struct Physics3D : support::EngineTest {
    Object& add(const char* name, Vec3 position, const ColliderDef& collider) {
        Object& object = world().root().add_child(name, position);
        object.add<Collider>(collider);
        return object;
    }
    // The top surface lies at y = 0, so a unit crate rests with its centre at 0.5.
    Object& add_floor() { return add("floor", {0, -0.5f, 0}, {.shape = shape::Box{{40, 1, 40}}}); }
};

TEST_F(Physics3D, ForcesAddUpAndActForExactlyOneStep) {
    auto& body = create_object("mass").add<Body>({.mass = 2, .uses_gravity = false});
    run_seconds(3);  // long enough to fall asleep
    body.add_force({100, 0, 0});
    body.add_force({100, 0, 0});
    body.add_impulse({0, 4, 0});
    run_seconds(1);
    // Two pushes of 100 on a mass of 2 accelerate by 100, which over one step of 0.02 s gives a
    // speed of 2. A force that lasted the whole second would give 100.
    EXPECT_NEAR(body.velocity.x, 200 * 0.02f / 2, 1e-4f);
    // The impulse of 4 is divided by the mass of 2.
    EXPECT_NEAR(body.velocity.y, 2, 1e-4f);
}

TEST_F(Physics3D, AFallReportsOneContactWithTheSpeedBeforeIt) {
    add_floor();
    Object& crate = world().root().add_child("crate", {0, 5.5f, 0});
    crate.add<Body>();
    // Foot and head together make one unit cube, so the body has two colliders but only the lower
    // one meets the floor.
    crate.add_child("foot", {0, -0.25f, 0}).add<Collider>({.shape = shape::Box{{1, 0.5f, 1}}});
    crate.add_child("head", {0, 0.25f, 0}).add<Collider>({.shape = shape::Box{{1, 0.5f, 1}}});
    const auto& witness = crate.add<Witness>();
    run_seconds(3);
    // Three seconds include a long rest on the floor, which must not count as further contacts.
    EXPECT_EQ(witness.contacts, 1);
    EXPECT_EQ(witness.touched, "foot");
    // The underside starts 5 above the floor, and the square root of 2 * 9.81 * 5 is about 9.9. It
    // is positive because the floor's velocity is taken relative to the crate.
    EXPECT_NEAR(witness.impact.y, 9.9f, 0.4f);
    EXPECT_GT(witness.normal.y, 0.99f);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.03f);
}

TEST_F(Physics3D, ABallBouncesAndAFastOneDoesNotPassThroughAThinWall) {
    add("wall", {10, 0, 0}, {.shape = shape::Box{{0.05f, 20, 20}}});
    Object& ball = add("ball", {}, {.shape = shape::Sphere{0.11f}, .bounce = 0.5f});
    auto& body = ball.add<Body>({.uses_gravity = false, .is_continuous = true});
    // At 70 a second the ball covers 1.4 in a step of 0.02 s, far more than the wall's 0.05 and
    // its own width of 0.22 together.
    body.velocity = {70, 0, 0};
    run_seconds(0.5f);
    // The wall has no bounce, so the ball's 0.5 decides: half of 70, turned round.
    EXPECT_NEAR(body.velocity.x, -35, 2);
}

TEST_F(Physics3D, AStackStandsSleepsAndFallsWhenItsShelfIsMovedUnderAScaledParent) {
    Object& room = create_object("room").set_local_scale(2);
    Object& shelf = add_floor();
    // Parenting under the doubled scale comes after placing, and the checks below expect world
    // poses and sizes to survive it.
    shelf.set_parent(&room);
    Object* top = nullptr;
    for (float level = 0; level < 5; ++level) {
        top = &add("crate", {0, 0.5f + level, 0}, {.shape = shape::Box{}});
        top->add<Body>();
        top->set_parent(&room);
    }
    run_seconds(8);
    // Five unit crates have their centres at 0.5 to 4.5, so the top one should have barely crept.
    EXPECT_LT(glm::distance(top->position(), Vec3{0, 4.5f, 0}), 0.12f);
    EXPECT_TRUE(top->get<Body>().is_asleep());
    // The crates are asleep by now, so taking the shelf away has to wake them.
    shelf.move_by({100, 0, 0});
    run_seconds(1);
    // A second of free fall is about 4.9, which takes the top crate from 4.5 to about -0.4.
    EXPECT_LT(top->position().y, 1);
}

TEST_F(Physics3D, AKinematicBodyCarriesWhatRestsOnIt) {
    Object& belt = add_floor();
    belt.add<Body>({.is_kinematic = true});
    Object& crate = add("crate", {0, 0.5f, 0}, {.shape = shape::Box{}});
    crate.add<Body>();
    struct Drive : Behaviour {
        // Only the pose is written, at 1 a second. The crate can follow only if the belt's motion
        // reaches it through friction.
        void on_step() override { object().move_by(axis::right * game_time().delta()); }
    };
    belt.add<Drive>();
    run_seconds(3);
    // The tolerance allows for some slip while the crate gets up to speed.
    EXPECT_NEAR(crate.position().x, 3, 0.3f);
}

TEST_F(Physics3D, TriggersUseRealShapesAndFollowTeleports) {
    const auto& zone = add("zone", {}, {.shape = shape::Sphere{1}, .is_trigger = true}).add<Witness>();
    Object& probe = add("probe", {0.5f, 0, 0}, {.shape = shape::Sphere{0.2f}, .is_trigger = true});
    probe.add<Body>({.is_kinematic = true});
    run_seconds(1);
    EXPECT_EQ(zone.entries, 1);
    // A second holds about 50 steps, and the probe stays inside for nearly all of them.
    EXPECT_GT(zone.stays, 40);
    // The distance is about 1.34, beyond the two radii's sum of 1.2.
    probe.set_position({0.95f, 0.95f, 0});  // inside the zone's box, outside its sphere
    run_frames(3);
    EXPECT_EQ(zone.exits, 1);
    probe.set_position({});
    run_frames(3);
    // Disabled while still inside the zone, which must end the overlap without another exit.
    probe.get<Collider>().set_enabled(false);
    run_frames(3);
    EXPECT_EQ(zone.entries, 2);
    EXPECT_EQ(zone.exits, 1);
}

TEST_F(Physics3D, RaysHonourLayersTriggersAndTheColliderThatTheyStartIn) {
    add("around", {}, {.shape = shape::Box{}});
    add("ghost", {0, 0, 3}, {.shape = shape::Sphere{}, .is_trigger = true});
    add("near", {0, 0, 6}, {.shape = shape::Triangles{make_mesh(solids::wall({2, 2}))}});
    Object& far = add("far", {0, 0, 900}, {.shape = shape::Capsule{}});
    far.layer = 8;
    // Starts inside the box called around, which reaches 0.5 each way, so that one is not hit.
    const Ray ray{{0.1f, 0.2f, 0}, axis::forward};
    EXPECT_EQ(physics().raycast(ray)->object->name, "ghost");
    // Passing over the trigger leaves the flat wall at z = 6.
    EXPECT_NEAR(physics().raycast(ray, {.hits_triggers = false})->distance, 6, 1e-3f);
    EXPECT_EQ(physics().raycast(ray, {.layers = layer_bit(8)})->object, &far);
    far.move_by(axis::right);  // seen without a step in between
    // The capsule now spans x from 0.5 to 1.5, and the ray runs at 0.1.
    EXPECT_FALSE(physics().raycast(ray, {.layers = layer_bit(8)}));
    // The sphere covers z from 0.3 to 2.7. The box ends at 0.5 and the ghost begins at 2.5, so
    // both are found and the wall is not.
    EXPECT_EQ(physics().overlap_sphere({0, 0, 1.5f}, 1.2f).size(), 2u);
}

TEST_F(Physics3D, AnExplosionFallsOffLinearly) {
    std::vector<Body*> bodies;
    for (const float x : {1.0f, -3.0f, 6.0f})
        bodies.push_back(
            &add("ball", {x, 0, 0}, {.shape = shape::Sphere{0.1f}}).add<Body>({.uses_gravity = false}));
    for (Body* body : bodies) body->add_explosion(8, {}, 4);
    run_frames(2);
    // Speed is 8 * (1 - distance / 4): 6 at a distance of 1, 2 at a distance of 3, pointing away
    // from the centre, and nothing at 6, beyond the radius.
    EXPECT_NEAR(bodies[0]->velocity.x, 6, 1e-3f);
    EXPECT_NEAR(bodies[1]->velocity.x, -2, 1e-3f);
    EXPECT_EQ(bodies[2]->speed(), 0);
}

TEST_F(Physics3D, APressIsCapturedByItsColliderUnlessAControlCoversIt) {
    world().root().add_child("camera", {0, 0, -10}).add<Camera>();
    const auto& target = add("target", {}, {.shape = shape::Box{}}).add<Witness>();
    const auto press_and_lift_elsewhere = [&] {
        input().feed_touch(0, TouchPhase::Began, screen().size() / 2.0f);
        // Lifted away from the target, which still has to get the release because it took the
        // press.
        input().feed_touch(0, TouchPhase::Ended, {});
        run_frames(3);
    };
    press_and_lift_elsewhere();
    // The button fills the screen, so the second press must not reach the target behind it.
    add_rect(add_canvas(world().root(), "canvas"), "cover", Layout::fill()).add<Button>();
    press_and_lift_elsewhere();
    EXPECT_EQ(target.presses, 1);
    EXPECT_EQ(target.releases, 1);
}

using Physics2DTest = support::EngineTest;

TEST_F(Physics2DTest, ADiscFallsThroughATriggerIntoAConcaveCup) {
    Object& cup = create_object("cup");
    // The outline has a V-shaped notch with its lowest point at the origin and its rims at y = 2.
    cup.add<Collider2D>({.shape = shape::Polygon{{{-3, -1}, {3, -1}, {3, 2}, {0, 0}, {-3, 2}}}});
    Object& gate = world().root().add_child("gate", {0, 4, 0});
    gate.add<Collider2D>({.shape = shape::Rectangle{{6, 0.5f}}, .is_trigger = true});
    Object& disc = world().root().add_child("disc", {1, 6, 2});
    disc.add<Collider2D>({.shape = shape::Circle{0.5f}});
    disc.add<Body2D>();
    const auto& witness = disc.add<Witness>();
    run_seconds(8);
    // The notch's sides rise 2 over 3, so a disc of radius 0.5 touching both has its centre about
    // 0.5 / 0.832 = 0.6 up. Its z of 2 must stay untouched.
    EXPECT_LT(glm::distance(disc.position(), Vec3{0, 0.6f, 2}), 0.1f);
    EXPECT_EQ(witness.entries, 1);
    EXPECT_EQ(witness.exits, 1);
    EXPECT_GT(witness.impact.y, 5);
    EXPECT_GT(witness.normal.y, 0.5f);
    // Lies in the solid right arm, whose surface is at about 1.67 there.
    EXPECT_EQ(physics2d().overlap_point({2.5f, 1}), &cup);
    // Lies in the hollow above the resting disc, where a convex wrapping of the cup would wrongly
    // be found.
    EXPECT_EQ(physics2d().overlap_point({0, 1.5f}), nullptr);
}

TEST_F(Physics2DTest, ASpringDrawsItsBodyAlongUntilItLetsGo) {
    Object& block = create_object("block");
    block.add<Collider2D>({.shape = shape::Rectangle{}});
    auto& body = block.add<Body2D>({.drag = 2});
    auto& spring = world()
                       .root()
                       .add_child("finger", {4, 3, 0})
                       .add<Spring2D>({.connected = body, .frequency = 5, .damping_ratio = 1});
    run_seconds(2);
    // The block is drawn to the finger and held there against gravity.
    EXPECT_LT(glm::distance(block.position(), Vec3{4, 3, 0}), 0.1f);
    spring.connected = nullptr;
    run_seconds(1);
    // Once loose it has a second to drop more than 2, which it manages in spite of its drag.
    EXPECT_LT(block.position().y, 1);
}

}  // namespace
}  // namespace engine
