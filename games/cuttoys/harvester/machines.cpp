/*
 * Models the two machines out of simple solids coloured by vertex, and moves their parts from what
 * the nav agent is doing. Each machine has a "Body" that shakes with the engine, while the wheels
 * hang beside it, not in it, and so stay steady on the ground. The builders return the box that
 * cuts and the point where chaff comes out, measured to fit the model, and the caller makes the
 * trigger and the particles from them. A change to a model's size therefore has to be carried over
 * to those numbers.
 */
#include "games/cuttoys/harvester/machines.hpp"

namespace games::harvester {
namespace {

/// Turns its object about x as the agent drives, like a wheel of this radius.
class Rolls : public Behaviour {
public:
    Rolls(NavAgent& agent, float radius) : agent_(agent), radius_(radius) {}

    void on_frame() override {
        // Only the part of the velocity along the machine's nose counts: sliding sideways turns
        // nothing, and backing up turns the wheel the other way.
        const float forward = glm::dot(agent_->velocity(), agent_->object().forward());
        // Speed over radius is the turn in radians a second. At a speed of 3.4, a wheel of radius
        // 0.55 makes 6.18 radians, or about 354 degrees, a second. Wrapping keeps the angle small,
        // so that it loses no precision on a long drive.
        angle_ = wrap(angle_ + to_degrees(forward / radius_) * game_time().delta(), 360);
        // Worked out afresh from the first rotation and the whole angle, so that rounding errors
        // do not pile up from frame to frame.
        object().set_local_rotation(base_ * euler(angle_, 0, 0));
    }

private:
    // Taken before the first frame turns the object, so that a part placed at a slant keeps its
    // slant.
    void on_create() override { base_ = object().local_rotation(); }

    Ref<NavAgent> agent_;
    float radius_;
    float angle_ = 0;
    Quat base_ = no_rotation;
};

/// Sways its object a little as the engine runs, harder as it drives.
class Idles : public Behaviour {
public:
    explicit Idles(NavAgent& agent) : agent_(agent) {}

    void on_frame() override {
        // The shake is 0.006 at rest and grows to 0.016 at a speed of 3, beyond which it stays the
        // same.
        const float shake = 0.006f + 0.01f * clamp01(agent_->current_speed() / 3);
        const float t = game_time().now();
        // This replaces the local position and rotation outright, so the object must belong at its
        // parent's origin; an offset given to it would be lost. The unlike rates keep the sway
        // from looking like one regular swing. At full shake it tilts by at most 0.64 degrees
        // about x and 0.48 about z.
        object().set_local_position({0, shake * std::sin(t * 47), shake * 0.5f * std::sin(t * 31)});
        object().set_local_euler({shake * 40 * std::sin(t * 23), 0, shake * 30 * std::sin(t * 19)});
    }

private:
    Ref<NavAgent> agent_;
};

// Builds the tyre and the hub with the axle along y, as the solids come, and lays the axle along x
// at the end. The tube of the tyre is 0.6 of the radius thick, so dividing the width by that
// stretches it to the width asked for: at a radius of 0.55 it goes from 0.33 to 0.42.
MeshData wheel(float radius, float width, Colour hub) {
    MeshData tyre = solids::torus(radius * 0.72f, radius * 0.3f, 20, 8).scale({1, width / radius / 0.6f, 1});
    // Treads, for the eye to see it roll.
    for (int i = 0; i < 12; ++i)
        tyre.append(solids::rounded_box({width * 0.9f, radius * 0.12f, radius * 0.16f}, 0)
                        .move({0, radius * 0.99f, 0})
                        .turn(Vec3{30.0f * static_cast<float>(i), 0, 0}));
    // Painted before the hub is joined on, because paint covers the whole mesh as it stands.
    tyre.paint(rgb(0x3A3C62));
    MeshData centre = solids::cylinder(radius * 0.5f, width * 0.8f, 0.03f, 14).paint(hub);
    centre.append(solids::sphere(radius * 0.22f, 10)
                      .scale({1, 0.5f, 1})
                      .move({0, width * 0.4f, 0})
                      .paint(hub.lighter(0.3f)));
    centre.append(solids::sphere(radius * 0.22f, 10)
                      .scale({1, 0.5f, 1})
                      .move({0, -width * 0.4f, 0})
                      .paint(hub.lighter(0.3f)));
    return tyre.turn(Vec3{0, 0, 90}).append(centre.turn(Vec3{0, 0, 90}));
}

// The radius must be the one that the mesh was made with, or the wheel would seem to slip. The
// middle has to lie that same distance above the ground for the tyre to touch it.
void add_wheel(Object& machine, NavAgent& agent, const MeshPtr& mesh, const MaterialPtr& material, Vec3 at,
               float radius) {
    add_model(machine, "Wheel", mesh, material, at).add<Rolls>(agent, radius);
}

}  // namespace

MachineLook add_combine(Object& machine, NavAgent& agent) {
    const MaterialPtr paint = materials::gloss(), rubber = materials::silicone();
    Object& body = machine.add_child("Body");
    body.add<Idles>(agent);

    MeshData hull =
        solids::rounded_box({1.5f, 1.0f, 2.1f}, 0.34f).move({0, 1.05f, -0.2f}).paint(palette::coral);
    hull.append(
        solids::rounded_box({1.3f, 0.56f, 1.2f}, 0.26f).move({0, 1.72f, -0.55f}).paint(rgb(0xFF6A82)));
    // The cab, glazed all round.
    hull.append(solids::rounded_box({1.0f, 0.76f, 0.84f}, 0.3f).move({0, 1.95f, 0.45f}).paint(rgb(0xF4F7FF)));
    // The glass is a box slightly bigger than the cab but not as tall, so it shows on the sides
    // while the pale cab frames it above and below.
    hull.append(solids::rounded_box({1.05f, 0.44f, 0.89f}, 0.2f).move({0, 2.0f, 0.47f}).paint(rgb(0x8ADCFF)));
    hull.append(
        solids::rounded_box({1.14f, 0.14f, 0.98f}, 0.07f).move({0, 2.36f, 0.45f}).paint(palette::coral));
    hull.append(solids::sphere(0.08f, 10).move({0.4f, 2.44f, 0.75f}).paint(palette::orange));
    for (const float side : {-0.32f, 0.32f})
        hull.append(
            solids::sphere(0.08f, 10).scale({1, 1, 0.6f}).move({side, 2.3f, 0.93f}).paint(rgb(0xFFF6C8)));
    // The stripe, the grain pipe and the exhaust.
    hull.append(solids::rounded_box({1.55f, 0.14f, 1.96f}, 0.07f).move({0, 0.8f, -0.2f}).paint(palette::sun));
    hull.append(solids::tube({{0.6f, 1.7f, -0.6f}, {0.95f, 1.95f, -0.6f}, {0.95f, 2.0f, -1.5f}}, 0.09f, 10)
                    .paint(palette::sun));
    hull.append(solids::cylinder(0.07f, 0.5f, 0.02f, 10).move({-0.45f, 2.15f, -0.9f}).paint(rgb(0x555A80)));
    add_model(body, "Hull", std::move(hull), paint);

    // The header across the front, with the reel turning over it.
    MeshData header =
        solids::rounded_box({2.5f, 0.28f, 0.6f}, 0.13f).move({0, 0.35f, 1.45f}).paint(palette::sun);
    header.append(
        solids::rounded_box({2.5f, 0.5f, 0.12f}, 0.05f).move({0, 0.55f, 1.18f}).paint(palette::sun));
    for (const float x : {-1.2f, 1.2f}) {
        header.append(solids::lathe({{0.1f, 0}, {0.0f, 0.5f}}, 8)
                          .turn(Vec3{90, 0, 0})
                          .move({x, 0.35f, 1.7f})
                          .paint(palette::orange));
        header.append(
            solids::rounded_box({0.08f, 0.6f, 0.7f}, 0.03f).move({x, 0.6f, 1.4f}).paint(palette::orange));
    }
    // Fifteen teeth, from -1.05 to 1.05. The limit lies a little higher because the repeated
    // adding of 0.15 may overshoot 1.05 by a rounding error, which would drop the last tooth.
    for (float x = -1.05f; x <= 1.06f; x += 0.15f)
        header.append(solids::lathe({{0.03f, 0}, {0, 0.16f}}, 4)
                          .turn(Vec3{90, 0, 0})
                          .move({x, 0.3f, 1.74f})
                          .paint(rgb(0xDDE2F4)));
    add_model(body, "Header", std::move(header), paint);

    // Built round the origin, with its axle along x, so that turning the object spins it on its
    // own axle; its place on the machine comes from the offset given below.
    MeshData reel = solids::cylinder(0.05f, 2.3f, 0, 8).turn(Vec3{0, 0, 90}).paint(rgb(0xDDE2F4));
    for (int i = 0; i < 5; ++i)
        reel.append(solids::rounded_box({2.3f, 0.05f, 0.07f}, 0.02f)
                        .move({0, 0.3f, 0})
                        .turn(Vec3{72.0f * static_cast<float>(i), 0, 0})
                        .paint(palette::coral));
    // The bars are 0.3 out from the axle but roll as for a radius of 0.2, so they sweep round at
    // one and a half times the driving speed.
    add_model(body, "Reel", std::move(reel), paint, {0, 0.82f, 1.5f}).add<Rolls>(agent, 0.2f);

    // One mesh serves both sides, as a wheel looks the same from left and right.
    const MeshPtr big = make_mesh(wheel(0.55f, 0.42f, palette::sun)),
                  small = make_mesh(wheel(0.36f, 0.3f, palette::sun));
    for (const float side : {-1.0f, 1.0f}) {
        add_wheel(machine, agent, big, rubber, {side * 0.78f, 0.55f, 0.55f}, 0.55f);
        add_wheel(machine, agent, small, rubber, {side * 0.7f, 0.36f, -0.95f}, 0.36f);
    }
    // All that it drives over goes in, so that nothing is left under it as it turns.
    return {.reach_size = {2.5f, 1, 3.1f}, .reach_centre = {0, 0.5f, 0.3f}, .mouth = {0, 0.8f, 1.4f}};
}

MachineLook add_mower(Object& root, NavAgent& agent) {
    // Drawn life-size, and shown larger to read well beside the grass.
    constexpr float enlargement = 1.4f;
    // The scale sits on a child, which leaves the root unscaled for the trigger, the shadow and
    // the particles that are put on it.
    Object& machine = root.add_child("Look").set_local_scale(enlargement);
    const MaterialPtr paint = materials::gloss(), rubber = materials::silicone();
    Object& body = machine.add_child("Body");
    body.add<Idles>(agent);

    MeshData hull = solids::rounded_box({0.9f, 0.36f, 1.5f}, 0.17f).move({0, 0.45f, 0}).paint(palette::mint);
    for (const float side : {-1.0f, 1.0f})
        hull.append(solids::rounded_box({0.24f, 0.1f, 0.66f}, 0.05f)
                        .move({side * 0.52f, 0.6f, -0.45f})
                        .paint(rgb(0x6FE08C)));
    for (const float side : {-0.2f, 0.2f})
        hull.append(
            solids::sphere(0.06f, 10).scale({1, 1, 0.6f}).move({side, 0.76f, 0.68f}).paint(rgb(0xFFF6C8)));
    hull.append(solids::rounded_box({0.8f, 0.34f, 0.6f}, 0.16f).move({0, 0.72f, 0.38f}).paint(rgb(0x6FE08C)));
    hull.append(solids::rounded_box({0.92f, 0.08f, 1.52f}, 0.04f).move({0, 0.3f, 0}).paint(palette::sun));
    // The seat, the steering wheel and the front light.
    hull.append(
        solids::rounded_box({0.56f, 0.12f, 0.46f}, 0.06f).move({0, 0.72f, -0.3f}).paint(rgb(0x3A3C62)));
    hull.append(
        solids::rounded_box({0.56f, 0.46f, 0.12f}, 0.06f).move({0, 0.95f, -0.52f}).paint(rgb(0x3A3C62)));
    // The column leans back towards the seat. Its top comes to about y 1.16 and z 0.045, which is
    // where the steering wheel sits, tilted by the same angle to lie square to it.
    hull.append(solids::cylinder(0.035f, 0.42f, 0, 8)
                    .turn(Vec3{-30, 0, 0})
                    .move({0, 0.98f, 0.15f})
                    .paint(rgb(0x555A80)));
    hull.append(solids::torus(0.15f, 0.03f, 16, 6)
                    .turn(Vec3{-30, 0, 0})
                    .move({0, 1.18f, 0.04f})
                    .paint(rgb(0x3A3C62)));
    add_model(body, "Hull", std::move(hull), paint);

    // The cutting deck under the middle.
    MeshData deck = solids::cylinder(0.62f, 0.14f, 0.05f, 24)
                        .scale({1.05f, 1, 0.75f})
                        .move({0, 0.17f, 0.1f})
                        .paint(rgb(0xE4E8F6));
    add_model(body, "Deck", std::move(deck), paint);

    const MeshPtr back = make_mesh(wheel(0.28f, 0.22f, palette::white)),
                  front = make_mesh(wheel(0.18f, 0.14f, palette::white));
    for (const float side : {-1.0f, 1.0f}) {
        add_wheel(machine, agent, back, rubber, {side * 0.5f, 0.28f, -0.45f}, 0.28f);
        add_wheel(machine, agent, front, rubber, {side * 0.42f, 0.18f, 0.55f}, 0.18f);
    }
    // These are in the space of the root, which the child's scale does not touch, so they are
    // enlarged here. The box becomes 1.82 wide and 2.1 long, and the mouth lies 0.77 out to the +x
    // side.
    return {.reach_size = Vec3{1.3f, 0.8f, 1.5f} * enlargement,
            .reach_centre = Vec3{0, 0.4f, 0.1f} * enlargement,
            .mouth = Vec3{0.55f, 0.3f, 0} * enlargement};
}

}  // namespace games::harvester
