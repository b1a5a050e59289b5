/*
 * Runs the Box2D world for bodies, solid colliders and springs, and finds trigger overlaps beside
 * it with probes. A step assigns colliders to links, prepares the twins, attaches springs,
 * simulates, writes results back, and then gathers touches for the tracker to deliver. Box2D calls
 * back into this object for filtering and for new contacts, and twins lead back to their links
 * through user data.
 */
#include "engine/physics/planar/space.hpp"

namespace engine::planar {
namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

Body2DLink& link_of(b2Fixture* fixture) {
    return *reinterpret_cast<Body2DLink*>(fixture->GetBody()->GetUserData().pointer);
}

Collider2D* collider_of(b2Fixture* fixture) {
    return link_of(fixture).collider_of(*fixture);
}

}  // namespace

Space::Space() {
    const b2BodyDef still;
    fixed_ = world_.CreateBody(&still);
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
}

void Space::remove(const Collider2D& collider) {
    probes_.erase(collider.serial());
    // Finds something only for a lone collider. One that belongs to a body is dropped from that
    // body's twin when the next step lists the parts without it.
    links_.erase(collider.serial());
}

void Space::remove(const Body2D& body) {
    links_.erase(body.serial());
    body.object().set_draw_correction(std::nullopt);
}

const std::map<std::uint64_t, Probe>& Space::synced_probes() {
    for (auto& [serial, probe] : probes_) probe.sync();
    return probes_;
}

bool Space::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return collider_of(a)->can_meet(*collider_of(b));
}

void Space::list_parts() {
    for (auto& [serial, probe] : probes_) {
        Collider2D& collider = *probe.collider;
        Body2D* body = body_of<Body2D>(collider);
        // A change of body can start or end an overlap without any movement, so it forces a new
        // test too.
        probe.has_changed |= probe.body.get() != body;
        probe.body = body;
        collider.body_object = body ? &body->object() : nullptr;

        // A collider that has gained a body or become a trigger must not leave its own static twin
        // behind.
        if (body || collider.is_trigger()) links_.erase(serial);
        if (collider.is_trigger()) continue;
        (body ? links_.at(body->serial())
              : links_.try_emplace(serial, world_, collider.object(), nullptr).first->second)
            .add_part(collider);
    }
}

// Springs live for one step each, so their ends and values can change freely in between.
std::vector<b2Joint*> Space::attach_springs() {
    std::vector<b2Joint*> joints;
    for (const Spring2D* spring : springs_) {
        if (!spring->connected || !spring->connected->is_live()) continue;
        b2Body& held = links_.at(spring->connected->serial()).twin();
        const Vec3 grip = spring->connected->object().to_world(Vec3(spring->connected_anchor, 0));
        b2DistanceJointDef def;
        // Takes world points and converts them to the bodies' own spaces, so the twins must
        // already have been placed by prepare.
        def.Initialize(fixed_, &held, to_box2d(Vec2(spring->object().position())), to_box2d(Vec2(grip)));
        // Initialize has set the length and both limits to the present distance, which would make
        // a rigid rod. Wide limits leave only the spring force.
        def.length = spring->length;
        def.minLength = 0;
        def.maxLength = FLT_MAX;
        // Works from the twin's mass, another reason to prepare first: mass 2 at frequency 1 gives
        // a stiffness of 2 * (2 * pi)^2, about 79.
        b2LinearStiffness(def.stiffness, def.damping, spring->frequency, spring->damping_ratio, fixed_,
                          &held);
        held.SetAwake(true);
        joints.push_back(world_.CreateJoint(&def));
    }
    return joints;
}

void Space::step(float seconds, Vec2 gravity) {
    list_parts();
    const bool gravity_changed = gravity != from_box2d(world_.GetGravity());
    world_.SetGravity(to_box2d(gravity));
    for (auto& [serial, link] : links_) {
        link.prepare();
        // Sleeping bodies ignore gravity, so they would not notice the change.
        if (gravity_changed) link.twin().SetAwake(true);
    }
    const std::vector<b2Joint*> joints = attach_springs();
    world_.Step(seconds, velocity_iterations, position_iterations);
    for (b2Joint* joint : joints) world_.DestroyJoint(joint);

    for (auto& [serial, link] : links_) link.write_back();
    // BeginContact reports only new touches, during the step. This loop also notes those that
    // last, without which the tracker would end them.
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) note_contact(*contact);
    }
    note_overlaps();
    tracker_.deliver();
}

void Space::note_contact(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B; negated, it points from B to A, while the velocity is
    // that of B relative to A.
    TouchTracker::Details details{
        .normal = Vec3(-from_box2d(manifold.normal), 0),
        .relative_velocity =
            Vec3(link_of(contact.GetFixtureB()).velocity() - link_of(contact.GetFixtureA()).velocity(), 0)};
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
        details.points.emplace_back(from_box2d(manifold.points[i]), 0);
    tracker_.note_contact(*collider_of(contact.GetFixtureA()), *collider_of(contact.GetFixtureB()),
                          std::move(details));
}

void Space::note_overlaps() {
    std::vector<Probe*> everything, triggers;
    for (auto& [serial, probe] : probes_) {
        probe.sync();
        everything.push_back(&probe);
        if (probe.collider->is_trigger()) triggers.push_back(&probe);
    }
    for (Probe* probe : everything) {
        if (!probe->has_changed) continue;
        Collider2D& own = *probe->collider;
        tracker_.retest_overlaps_of(own);
        for (const Probe* other : own.is_trigger() ? everything : triggers) {
            // When both have changed, the pair is tested once, on the later turn: A skips B and
            // clears its own flag, then B finds A unchanged and tests it. The body comparison also
            // rules out pairs in which neither side has a body.
            const bool comes_later = other->has_changed;  // also true of the probe itself
            if (!comes_later && probe->touches(*other) && probe->body != other->body &&
                own.can_meet(*other->collider)) {
                tracker_.note_overlap(own, *other->collider);
            }
        }
        probe->has_changed = false;
    }
}

void Space::interpolate(float step_fraction) {
    for (auto& [serial, link] : links_) link.interpolate(step_fraction);
}

}  // namespace engine::planar
