/*
 * Mirrors one object into a Box2D body, the twin, and back. Before a step, prepare carries outside
 * moves, changed colliders and body settings into the twin; after it, write_back returns speeds
 * and pose. The pose link remembers the last pose exchanged, which keeps the simulation's own
 * writes from counting as outside moves. Solid colliders must be listed again before each prepare,
 * which empties the list.
 */
#include "engine/physics/planar/body_link.hpp"

namespace engine {

using planar::from_box2d;
using planar::to_box2d;

namespace {

// In degrees. The up axis of an unturned object points at 90, so taking 90 off gives 0.
float angle_in_plane(const Object& object) {
    return angle_of(Vec2(object.up())) - 90;
}

// Shapes are flat, so the z column cannot affect them and is left out. An offset of 0.001 passes
// as rounding; one of 0.003 counts as a change.
bool is_alike(const Mat4& a, const Mat4& b) {
    constexpr float drift = 2e-3f;
    return glm::distance(Vec2(a[0]), Vec2(b[0])) + glm::distance(Vec2(a[1]), Vec2(b[1])) +
               glm::distance(Vec2(a[3]), Vec2(b[3])) <
           drift;
}

}  // namespace

Body2DLink::Body2DLink(b2World& world, Object& anchor, Body2D* body)
    : world_(world), anchor_(anchor), body_(body) {
    b2BodyDef def;
    // Space finds the link of a fixture through this address, so a link must stay where it was
    // built.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    twin_ = world.CreateBody(&def);
}

Body2DLink::~Body2DLink() {
    wake_neighbours();
    world_.DestroyBody(twin_);
}

void Body2DLink::wake_neighbours() {
    for (b2ContactEdge* edge = twin_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void Body2DLink::prepare() {
    const float angle = angle_in_plane(anchor_);
    if (pose_link_.take_outside_move(anchor_)) {
        // Box2D does not wake the neighbours of a body that is moved by hand; one asleep on top
        // would hang in the air.
        wake_neighbours();
        twin_->SetTransform(to_box2d(Vec2(anchor_.position())), to_radians(angle));
        twin_->SetAwake(true);
    }
    // The flat pose has only the turn about z, so any tilt out of the plane stays in the matrices
    // of the parts. Fixtures come before push_motion, because adding one makes Box2D recompute the
    // mass that push_motion then sets.
    if (take_listed_parts({anchor_.position(), turn_about(axis::forward, angle)})) rebuild_fixtures();
    if (body_) push_motion();
    velocity_before_ = from_box2d(twin_->GetLinearVelocity());
}

bool Body2DLink::take_listed_parts(const Pose& flat_pose) {
    const Mat4 to_anchor = flat_pose.inverse().matrix();
    std::vector<Part> parts;
    for (Collider2D* collider : std::exchange(listed_, {})) {
        parts.push_back({collider, collider->revision(), collider->object().layer,
                         to_anchor * collider->object().matrix()});
    }
    const auto is_same = [](const Part& a, const Part& b) {
        return a.collider == b.collider && a.revision == b.revision && a.layer == b.layer &&
               is_alike(a.to_anchor, b.to_anchor);
    };
    // The old matrices are kept here, so slow drift adds up against the last build until it passes
    // the limit.
    if (std::ranges::equal(parts, parts_, is_same)) return false;
    parts_ = std::move(parts);
    return true;
}

void Body2DLink::rebuild_fixtures() {
    wake_neighbours();
    while (b2Fixture* fixture = twin_->GetFixtureList()) twin_->DestroyFixture(fixture);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Collider2D& collider = *parts_[i].collider;
        for (const auto& piece : planar::build_pieces(collider, parts_[i].to_anchor)) {
            b2FixtureDef def;
            def.shape = piece.get();
            def.density = 1;
            def.friction = collider.finish().friction;
            def.restitution = collider.finish().bounce;
            def.userData.pointer = i;
            twin_->CreateFixture(&def);
        }
    }
}

void Body2DLink::push_motion() {
    Body2D& body = *body_;
    twin_->SetType(body.is_kinematic ? b2_kinematicBody : b2_dynamicBody);
    twin_->SetFixedRotation(body.locks_rotation);
    twin_->SetBullet(body.is_continuous);
    twin_->SetLinearDamping(body.drag);
    twin_->SetAngularDamping(body.angular_drag);
    if (twin_->GetGravityScale() != body.gravity_scale) twin_->SetAwake(true);
    twin_->SetGravityScale(body.gravity_scale);
    if (!body.is_kinematic && twin_->GetMass() != body.mass) {
        b2MassData mass;
        twin_->GetMassData(&mass);
        // Inertia follows the mass: going from mass 2 and inertia 3 to mass 6 gives inertia 9.
        mass.I *= mass.mass > 0 ? body.mass / mass.mass : 0;
        mass.mass = body.mass;
        twin_->SetMassData(&mass);
    }
    // Setting a speed wakes the body, so only a changed one is set.
    if (body.velocity != from_box2d(twin_->GetLinearVelocity()))
        twin_->SetLinearVelocity(to_box2d(body.velocity));
    if (body.angular_velocity != to_degrees(twin_->GetAngularVelocity()))
        twin_->SetAngularVelocity(to_radians(body.angular_velocity));
    // The force is cleared as it is handed over, so it acts for a single step.
    if (body.force_ != Vec2{}) twin_->ApplyForceToCenter(to_box2d(std::exchange(body.force_, {})), true);
    if (body.torque_ != 0) twin_->ApplyTorque(std::exchange(body.torque_, 0.0f), true);
}

void Body2DLink::write_back() {
    if (!body_) return;
    body_->velocity = from_box2d(twin_->GetLinearVelocity());
    body_->angular_velocity = to_degrees(twin_->GetAngularVelocity());
    // A resting body leaves the object's pose alone, though its speeds have been copied by now.
    if (!twin_->IsAwake() ||
        (body_->is_kinematic && body_->velocity == Vec2{} && body_->angular_velocity == 0))
        return;
    // Only the difference is applied, which preserves tilt out of the plane: a twin at 30 degrees
    // and an object at 20 give a turn of 10.
    const Quat turn = turn_about(axis::forward, to_degrees(twin_->GetAngle()) - angle_in_plane(anchor_));
    pose_link_.write(
        anchor_, {Vec3(from_box2d(twin_->GetPosition()), anchor_.position().z), turn * anchor_.rotation()});
}

void Body2DLink::interpolate(float step_fraction) {
    if (body_) pose_link_.interpolate(anchor_, step_fraction);
}

}  // namespace engine
