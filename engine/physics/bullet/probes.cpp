/*
 * Mirrors live colliders as collision objects in a separate Bullet world, and answers rays, sphere
 * queries and overlap checks from it. sync copies shape, scale, pose and layer from the scene and
 * marks the probes that changed; note_overlaps uses those marks and clears them. Queries gather
 * candidates by bounding box, then test the real shapes. They do not sync by themselves, so they
 * see the scene as of the last sync. Sorting candidates by serial number keeps results independent
 * of the order in which the broadphase finds them.
 */
#include "engine/physics/bullet/probes.hpp"

namespace engine::bullet {
namespace {

constexpr float longest_ray = 2000;

Probe& probe_of(const btCollisionObject* object) {
    return *static_cast<Probe*>(object->getUserPointer());
}

bool differs(Vec3 a, Vec3 b) {
    // The tolerance is relative: at length 1 a change must exceed 0.001, at length 100 it must
    // exceed 0.1.
    return glm::distance(a, b) > 1e-3f * glm::length(a);
}

struct Candidates : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(&probe_of(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }

    std::vector<Probe*> found;
};

struct AnyPenetration : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are near but still apart, with a positive distance;
        // these do not count.
        found |= point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

/// Bullet's sweep loses precision over a long way, so each shape is tested along just the stretch
/// of the ray that can meet it.
std::optional<RayHit> cast_at(Probe& probe, const Ray& ray, float max_distance) {
    btVector3 centre;
    btScalar radius = 0;
    probe.built->shape->getBoundingSphere(centre, radius);
    // Projects the bounding sphere's centre onto the ray. A radius of 1 at 100 along the ray is
    // tested from 98.9 to 101.1; with a maximum distance of 50 the stretch is empty and nothing is
    // tested.
    const float middle =
        glm::dot(from_bullet(probe.object.getWorldTransform() * centre) - ray.origin, ray.direction);
    const float from = std::max(middle - radius * 1.1f, 0.0f),
                to = std::min(middle + radius * 1.1f, max_distance);
    if (from >= to) return std::nullopt;

    btCollisionWorld::ClosestRayResultCallback result(to_bullet(ray.at(from)), to_bullet(ray.at(to)));
    btCollisionWorld::rayTestSingle(to_bullet(Pose{ray.at(from)}), to_bullet(Pose{ray.at(to)}), &probe.object,
                                    probe.built->shape.get(), probe.object.getWorldTransform(), result);
    // A hit at the very start of the stretch is dropped as well.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    // The fraction counts along the short stretch, so it is turned back into a distance from the
    // ray's origin.
    const float distance = blend(from, to, result.m_closestHitFraction);
    return RayHit{&probe.collider->object(), ray.at(distance), unit(from_bullet(result.m_hitNormalWorld)),
                  distance};
}

struct RayCandidates : btCollisionWorld::RayResultCallback {
    // Answering false keeps Bullet from testing the shape itself: the ray serves just to collect
    // candidates for cast_at. The list is mutable because this override is const.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        found.push_back(&probe_of(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }

    mutable std::vector<Probe*> found;
};

std::uint64_t serial_of(const Probe* probe) {
    return probe->collider->serial();
}

}  // namespace

void Probes::add(Collider& collider) {
    Probe& probe = probes_[collider.serial()];
    probe.collider = &collider;
    // Map entries keep their address while others come and go, so this pointer holds until the
    // probe is erased.
    probe.object.setUserPointer(&probe);
}

void Probes::remove(const Collider& collider) {
    Probe& probe = probes_.at(collider.serial());
    // A probe enters the world at its first sync, when its shape is built. It must leave before it
    // is erased, because the world holds a plain pointer to it.
    if (probe.built) world_.removeCollisionObject(&probe.object);
    probes_.erase(collider.serial());
}

void Probes::sync(bool finds_bodies) {
    for (auto& [serial, probe] : probes_) sync(probe, finds_bodies);
}

void Probes::sync(Probe& probe, bool finds_body) {
    Collider& collider = *probe.collider;
    const Object& owner = collider.object();
    // A new probe looks for its body even when the caller did not ask, since the choice of shape
    // below depends on it.
    if (finds_body || !probe.built) {
        Body* body = body_of<Body>(collider);
        probe.has_changed |= probe.body.get() != body;
        probe.body = body;
        collider.body_object = body ? &body->object() : nullptr;
    }
    // Triangles are built convex for a trigger or a dynamic body, as Bullet's triangle meshes
    // cannot be moved by forces. Switching a body between kinematic and dynamic therefore makes
    // the shape stale.
    const bool must_be_convex = std::holds_alternative<shape::Triangles>(collider.shape()) &&
                                (collider.is_trigger() || (probe.body && !probe.body->is_kinematic));
    const bool is_stale = !probe.built || probe.seen_revision != collider.revision() ||
                          probe.is_forced_convex != must_be_convex;
    // A new layer needs no new shape, but the overlaps must be looked at again. The or keeps a
    // mark that note_overlaps has not yet used.
    probe.has_changed |= std::exchange(probe.seen_layer, owner.layer) != owner.layer;
    if (!is_stale && probe.seen_pose_version == owner.pose_version()) return;

    const bool is_new = !probe.built;
    // A move alone keeps the shape. Otherwise a new one is built, and BodyLink notices the change
    // by its pointer.
    if (is_stale || differs(owner.world_scale(), probe.scale)) {
        probe.scale = owner.world_scale();
        probe.seen_revision = collider.revision();
        probe.is_forced_convex = must_be_convex;
        probe.built = build_shape(collider, probe.scale, must_be_convex);
        probe.object.setCollisionShape(probe.built->shape.get());
    }
    probe.seen_pose_version = owner.pose_version();
    probe.pose = Pose::of(owner) * Pose{probe.built->offset};
    probe.has_changed = true;
    probe.object.setWorldTransform(to_bullet(probe.pose));
    // Adding computes the bounding box from shape and pose, so both are set before this.
    is_new ? world_.addCollisionObject(&probe.object) : world_.updateSingleAabb(&probe.object);
}

std::vector<Probe*> Probes::near(const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    Candidates candidates;
    broadphase_.aabbTest(low, high, candidates);
    return candidates.found;
}

bool Probes::overlap(btCollisionObject& a, btCollisionObject& b) {
    AnyPenetration penetration;
    world_.contactPairTest(&a, &b, penetration);
    return penetration.found;
}

void Probes::note_overlaps(TouchTracker& tracker) {
    const bool has_triggers =
        std::ranges::any_of(probes_, [](const auto& entry) { return entry.second.collider->is_trigger(); });
    for (auto& [serial, probe] : probes_) {
        if (!probe.has_changed) continue;
        Collider& own = *probe.collider;
        tracker.retest_overlaps_of(own);
        // Without any trigger the search for pairs is skipped, but changed probes are still
        // retested and their marks cleared.
        for (Probe* other : has_triggers ? near(probe.object) : std::vector<Probe*>{}) {
            // When two probes have both changed, the first skips the second, whose mark is still
            // set. By the second's turn the first's mark is cleared, so the pair is tested once.
            const bool comes_later = other->has_changed;  // also true of the probe itself
            const bool reports =
                (own.is_trigger() || other->collider->is_trigger()) && probe.body != other->body;
            if (!comes_later && reports && own.can_meet(*other->collider) &&
                overlap(probe.object, other->object)) {
                tracker.note_overlap(own, *other->collider);
            }
        }
        probe.has_changed = false;
    }
}

std::vector<RayHit> Probes::raycast(const Ray& ray, const QueryFilter& filter) {
    const float length = std::min(filter.max_distance, longest_ray);
    // Written as a negation so that a length that is not a number is refused too.
    if (ray.direction == Vec3{} || !(length > 0)) return {};
    RayCandidates candidates;
    world_.rayTest(to_bullet(ray.origin), to_bullet(ray.at(length)), candidates);
    std::ranges::sort(candidates.found, {}, serial_of);

    std::vector<RayHit> hits;
    for (Probe* probe : candidates.found) {
        const auto hit = probe->collider->passes(filter) ? cast_at(*probe, ray, length) : std::nullopt;
        if (hit) hits.push_back(*hit);
    }
    // The sort is stable, so hits at equal distance stay in order of serial number.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Object*> Probes::overlap_sphere(Vec3 centre, float radius, const QueryFilter& filter) {
    btSphereShape shape(radius);
    // The sphere never joins the world; it is only compared with the probes in it.
    btCollisionObject sphere;
    sphere.setCollisionShape(&shape);
    sphere.setWorldTransform(to_bullet(Pose{centre}));

    std::vector<Probe*> candidates = near(sphere);
    std::ranges::sort(candidates, {}, serial_of);
    std::vector<Object*> found;
    for (Probe* probe : candidates) {
        // An object is listed once for each of its colliders that the sphere meets.
        if (probe->collider->passes(filter) && overlap(sphere, probe->object))
            found.push_back(&probe->collider->object());
    }
    return found;
}

}  // namespace engine::bullet
