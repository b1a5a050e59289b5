/*
 * Runs the Bullet world in substeps and gathers what touches. A step syncs the probes, assigns
 * solid colliders to the links of their bodies or to links of their own, and picks a substep count
 * that suits gravity and the neediest link. Every substep then moves the links on, simulates,
 * writes the poses back and notes contacts and overlaps. The tracker delivers these once, after
 * the last substep. Bodies and lone colliders share one map, so their serial numbers must not
 * coincide.
 */
#include "engine/physics/bullet/space.hpp"

namespace engine::bullet {
namespace {

constexpr int max_substeps = 24;
constexpr int solver_iterations = 20;
/// Stacks creep when gravity sinks them further than this within one substep.
constexpr float deepest_sag = 0.005f;
constexpr float seconds_to_fall_asleep = 0.6f;
/// Slower impacts do not bounce, so that things come to rest.
constexpr float slowest_bounce = 1;
/// Colliders this near count as touching.
constexpr float contact_distance = 0.005f;

BodyLink& link_of(const btCollisionObject* object) {
    return *static_cast<BodyLink*>(object->getUserPointer());
}

// Bullet would multiply the finishes of whole bodies; ours belong to the colliders.
bool combine_finishes(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int a_index,
                      const btCollisionObjectWrapper* b, int, int b_index) {
    const Collider* first = link_of(a->getCollisionObject()).collider_at(a_index);
    const Collider* second = link_of(b->getCollisionObject()).collider_at(b_index);
    if (!first || !second) return false;
    // The geometric mean lets a frictionless side win, as 0 with 0.6 gives 0. For bounce the
    // livelier side wins: 0.5 against 0 gives 0.5.
    point.m_combinedFriction = std::sqrt(first->finish().friction * second->finish().friction);
    point.m_combinedRestitution = std::max(first->finish().bounce, second->finish().bounce);
    return true;
}

}  // namespace

bool Space::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // A filter callback replaces Bullet's own group and mask test, so that test is repeated here.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    const Collider* first = link_of(static_cast<btCollisionObject*>(a->m_clientObject)).collider_at(0);
    const Collider* second = link_of(static_cast<btCollisionObject*>(b->m_clientObject)).collider_at(0);
    return !first || !second || first->can_meet(*second);
}

Space::Space() {
    // This and the next are globals in Bullet, shared by every world in the process.
    gContactAddedCallback = combine_finishes;
    gDeactivationTime = seconds_to_fall_asleep;
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // Bullet then refreshes the boxes of active objects only, so moving a resting one takes an
    // explicit update.
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solving = world_.getSolverInfo();
    solving.m_numIterations = solver_iterations;
    solving.m_warmstartingFactor = 1;
    solving.m_restitutionVelocityThreshold = slowest_bounce;
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlaps are always mended by position, never by adding speed.
    solving.m_splitImpulsePenetrationThreshold = 0;
}

void Space::remove(const Collider& collider) {
    probes_.remove(collider);
    // Does nothing for a trigger or a body's part, which have no link of their own.
    links_.erase(collider.serial());
}

void Space::remove(const Body& body) {
    links_.erase(body.serial());
    body.object().set_draw_correction(std::nullopt);
}

Probes& Space::synced_probes() {
    probes_.sync(false);
    return probes_;
}

// Run at every step, because a collider may have become a trigger, or gained or lost a body, since
// the last one.
void Space::list_parts() {
    for (const auto& [serial, probe] : probes_.all()) {
        const bool is_solid = !probe.collider->is_trigger();
        if (is_solid && !probe.body) {
            // Keeps the link from earlier steps if there is one, and only adds the part again.
            links_.try_emplace(serial, world_, probe.collider->object(), nullptr)
                .first->second.add_part(probe);
            continue;
        }
        links_.erase(serial);
        // Throws if the body has no link, so a body must have been added before its colliders are
        // listed.
        if (is_solid) links_.at(probe.body->serial()).add_part(probe);
    }
}

void Space::step(float seconds, Vec3 gravity) {
    probes_.sync(true);
    list_parts();
    // Within a substep of t seconds gravity sinks a body by about g * t * t. At 9.81 the root is
    // about 44.3, so a step of 0.02 s gives 0.89 and one substep, and a step of 0.05 s gives 2.2
    // and three.
    int substeps =
        std::min(floor_to_int(seconds * std::sqrt(glm::length(gravity) / deepest_sag)) + 1, max_substeps);
    for (auto& [serial, link] : links_) {
        link.prepare(seconds, gravity);
        // The current count is the lower limit, so a link can raise it but not reduce what another
        // needs.
        substeps = std::clamp(link.substeps_needed(seconds), substeps, max_substeps);
    }
    for (int i = 1; i <= substeps; ++i) {
        for (auto& [serial, link] : links_)
            link.begin_substep(static_cast<float>(i) / static_cast<float>(substeps));
        // With 0 as its own substep limit Bullet advances by exactly this time, and keeps no
        // remainder.
        if (!links_.empty()) world_.stepSimulation(seconds / static_cast<float>(substeps), 0);
        for (auto& [serial, link] : links_) link.write_back();
        note_contacts();
        // Synced again, since writing back has just moved the objects.
        synced_probes().note_overlaps(tracker_);
    }
    tracker_.deliver();
}

void Space::note_contacts() {
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(m);
        const BodyLink& a = link_of(manifold.getBody0());
        const BodyLink& b = link_of(manifold.getBody1());
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A point still apart counts if the solver pushed there, so a body halted just short
            // of a surface has touched it.
            if (point.getDistance() > contact_distance && point.getAppliedImpulse() == 0) continue;
            Collider* first = a.collider_at(point.m_index0);
            Collider* second = b.collider_at(point.m_index1);
            if (!first || !second) continue;
            // Bullet's normal points from b towards a, and the velocity is b's as seen from a: if
            // a falls at 9.9 onto a still b, it is 9.9 upwards.
            const Vec3 place = from_bullet(point.getPositionWorldOnB());
            tracker_.note_contact(
                *first, *second,
                {{place}, from_bullet(point.m_normalWorldOnB), b.velocity_at(place) - a.velocity_at(place)});
        }
    }
}

void Space::interpolate(float step_fraction) {
    for (auto& [serial, link] : links_) link.interpolate(step_fraction);
}

}  // namespace engine::bullet
