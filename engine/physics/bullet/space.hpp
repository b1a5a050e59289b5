#pragma once

#include "engine/physics/bullet/body_link.hpp"
#include "engine/physics/physics.hpp"

namespace engine::bullet {

/// The simulation, and the probes that queries and triggers use.
class Space {
public:
    Space();

    void add(Collider& collider) { probes_.add(collider); }
    void remove(const Collider& collider);
    void add(Body& body) { links_.try_emplace(body.serial(), world_, body.object(), &body); }
    void remove(const Body& body);

    Probes& synced_probes();
    void step(float seconds, Vec3 gravity);
    void interpolate(float step_fraction);

private:
    struct LayerFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void list_parts();
    void note_contacts();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    LayerFilter filter_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    Probes probes_;
    /// By the serial number of the body, or of the lone collider.
    std::map<std::uint64_t, BodyLink> links_;
    TouchTracker tracker_;
};

}  // namespace engine::bullet
