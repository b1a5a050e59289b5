#pragma once

#include <map>

#include "engine/physics/body.hpp"
#include "engine/physics/bullet/shapes.hpp"
#include "engine/physics/touch_tracker.hpp"

namespace engine::bullet {

/// One live collider on its own, where its object is. Rays and triggers work on these, and never
/// on the simulated bodies.
struct Probe {
    Collider* collider = nullptr;
    Ref<Body> body;
    std::shared_ptr<BuiltShape> built;
    btCollisionObject object;
    Pose pose;
    Vec3 scale{};
    std::uint32_t seen_pose_version = 0;
    int seen_revision = 0;
    int seen_layer = 0;
    bool is_forced_convex = false;
    /// Since the overlaps were last looked for.
    bool has_changed = true;
};

class Probes {
public:
    void add(Collider& collider);
    void remove(const Collider& collider);
    /// By their colliders' serial numbers.
    const std::map<std::uint64_t, Probe>& all() const { return probes_; }

    /// Catches up with the objects. Looking for each collider's body anew is only needed for a step.
    void sync(bool finds_bodies);
    void note_overlaps(TouchTracker& tracker);
    std::vector<RayHit> raycast(const Ray& ray, const QueryFilter& filter);
    std::vector<Object*> overlap_sphere(Vec3 centre, float radius, const QueryFilter& filter);

private:
    void sync(Probe& probe, bool finds_body);
    std::vector<Probe*> near(const btCollisionObject& object);
    bool overlap(btCollisionObject& a, btCollisionObject& b);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btNullPairCache no_pairs_;
    btDbvtBroadphase broadphase_{&no_pairs_};
    std::map<std::uint64_t, Probe> probes_;
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
};

}  // namespace engine::bullet
