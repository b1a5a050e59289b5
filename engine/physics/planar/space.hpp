#pragma once

#include "engine/physics/planar/body_link.hpp"
#include "engine/physics/touch_tracker.hpp"

namespace engine::planar {

/// The 2D simulation, and the probes that queries and triggers use.
class Space : b2ContactFilter, b2ContactListener {
public:
    Space();

    void add(Collider2D& collider) { probes_[collider.serial()].collider = &collider; }
    void remove(const Collider2D& collider);
    void add(Body2D& body) { links_.try_emplace(body.serial(), world_, body.object(), &body); }
    void remove(const Body2D& body);
    void add(Spring2D& spring) { springs_.push_back(&spring); }
    void remove(Spring2D& spring) { std::erase(springs_, &spring); }

    const std::map<std::uint64_t, Probe>& synced_probes();
    void step(float seconds, Vec2 gravity);
    void interpolate(float step_fraction);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override { note_contact(*contact); }

    void list_parts();
    std::vector<b2Joint*> attach_springs();
    void note_contact(b2Contact& contact);
    void note_overlaps();

    b2World world_{{0, 0}};
    b2Body* fixed_;  // what springs hang from
    std::map<std::uint64_t, Probe> probes_;
    /// By the serial number of the body, or of the lone collider.
    std::map<std::uint64_t, Body2DLink> links_;
    std::vector<Spring2D*> springs_;
    TouchTracker tracker_;
};

}  // namespace engine::planar
