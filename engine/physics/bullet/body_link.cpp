/*
 * Keeps a Bullet rigid body in step with a scene object and its solid colliders. Before a step the
 * parts are listed and prepare compares them with the last ones, rebuilds the rigid body if shape
 * or mass changed, and carries outside moves, forces and velocities into Bullet. Each substep then
 * starts with begin_substep, which moves kinematic bodies along and records the velocities before
 * contact. Afterwards write_back returns velocity and pose to the scene. The rigid body sits at
 * the centre of mass, so poses are converted through centre_of_mass_ in both directions.
 */
#include "engine/physics/bullet/body_link.hpp"

namespace engine {

using bullet::from_bullet;
using bullet::to_bullet;

namespace {

constexpr float sleep_speed = 0.07f;
constexpr float sleep_spin = 0.1f;
/// A kinematic body that moves faster than this was put somewhere, and flings nothing.
constexpr float fastest_glide = 100;

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

// Compound children are added in the order of parts_, so a child index is also a part index. A
// lone shape has no such children, and any other index falls back to the first part.
Collider* BodyLink::collider_at(int child_index) const {
    if (parts_.empty()) return nullptr;
    const bool is_child = child_index >= 0 && child_index < std::ssize(parts_);
    return parts_[is_child ? static_cast<std::size_t>(child_index) : 0].collider.get();
}

void BodyLink::prepare(float seconds, Vec3 gravity) {
    const std::optional<Pose> moved = pose_link_.take_outside_move(anchor_);
    const float mass = is_dynamic() ? body_->mass : 0;
    // take_listed_parts stands first so that it runs at each step: it also empties the list for
    // the next one.
    if (take_listed_parts() || !rigid_ || mass != built_mass_) {
        built_mass_ = mass;
        rebuild();
    }
    glide_from_ = glide_to_ = from_bullet(rigid_->getWorldTransform());
    if (moved) {
        glide_to_ = *moved * centre_of_mass_;
        // In a step of 0.02 seconds a kinematic body may glide just under 2 units. It then keeps
        // its old start pose, and the substeps blend from there; a longer move becomes a teleport.
        const bool glides = body_ && !is_dynamic() &&
                            glm::distance(glide_from_.position, glide_to_.position) < fastest_glide * seconds;
        glides ? wake_neighbours() : teleport(glide_to_);
    }
    if (is_dynamic()) {
        push_motion(seconds, gravity);
    } else if (body_) {
        // Pushes on a kinematic body are dropped, or they would pile up and act at once when it
        // turns dynamic.
        body_->force_ = body_->torque_ = body_->impulse_ = body_->angular_impulse_ = {};
        body_->stop();
        // At rest it sleeps, or nothing that lies on it could.
        rigid_->forceActivationState(moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        rigid_->setLinearVelocity({0, 0, 0});
        rigid_->setAngularVelocity({0, 0, 0});
    }
}

/// True when the shape must be put together again.
bool BodyLink::take_listed_parts() {
    constexpr float drift = 1e-3f, angle_drift = 0.1f;
    const Pose to_anchor = Pose::of(anchor_).inverse();
    // A rebuilt shape is a new pointer, so comparing pointers is enough to notice it. Parts on
    // other objects are also compared by pose, with a tolerance that keeps rounding from forcing a
    // rebuild at each step.
    const auto is_unchanged = [&](const bullet::Probe* probe, const Part& part) {
        if (probe->built != part.built || probe->seen_layer != part.layer) return false;
        if (&probe->collider->object() == &anchor_) return true;
        const Pose pose = to_anchor * probe->pose;
        return glm::distance(pose.position, part.pose.position) < drift &&
               angle_between(pose.rotation, part.pose.rotation) < angle_drift;
    };
    const bool has_changed = !std::ranges::equal(listed_, parts_, is_unchanged);
    if (has_changed) {
        // The rigid body must go first: it still uses shapes that parts_ helps to keep alive.
        leave_world();
        parts_.clear();
        for (const bullet::Probe* probe : listed_)
            parts_.push_back({probe->collider, probe->built, to_anchor * probe->pose, probe->seen_layer});
    }
    listed_.clear();
    return has_changed;
}

btCollisionShape* BodyLink::assemble_shape() {
    thinnest_ = infinity;
    Vec3 weighted{};
    float volume = 0;
    for (const Part& part : parts_) {
        const Vec3 half = part.built->half_size;
        thinnest_ = std::min({thinnest_, half.x, half.y, half.z});
        // The product of the half sizes is an eighth of the box's volume, and that factor cancels
        // out in the division. Weights 1 at x = 0 and 2 at x = 3 put the centre at 6 / 3 = 2.
        weighted += part.pose.position * (half.x * half.y * half.z);
        volume += half.x * half.y * half.z;
    }
    // A single part lends its whole pose, rotation included, so its shape serves directly without
    // a compound.
    if (parts_.size() == 1) {
        centre_of_mass_ = parts_.front().pose;
        return parts_.front().built->shape.get();
    }
    centre_of_mass_ = {parts_.empty() ? Vec3{} : weighted / volume};
    if (parts_.empty())
        return (own_shape_ = std::make_unique<btSphereShape>(1)).get();  // for its inertia only

    auto compound = std::make_unique<btCompoundShape>();
    // Bullet takes a body's origin as its centre of mass, so children are placed relative to it:
    // with the centre at x = 2, a part at x = 3 sits at 1.
    for (const Part& part : parts_)
        compound->addChildShape(to_bullet(centre_of_mass_.inverse() * part.pose), part.built->shape.get());
    return (own_shape_ = std::move(compound)).get();
}

void BodyLink::rebuild() {
    leave_world();
    btCollisionShape* shape = assemble_shape();
    btVector3 inertia(0, 0, 0);
    // Bullet treats mass 0 as immovable, and it needs no inertia.
    if (built_mass_ > 0) shape->calculateLocalInertia(built_mass_, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(built_mass_, nullptr, shape, inertia);
    info.m_startWorldTransform = to_bullet(Pose::of(anchor_) * centre_of_mass_);
    info.m_linearSleepingThreshold = sleep_speed;
    info.m_angularSleepingThreshold = sleep_spin;
    rigid_ = std::make_unique<btRigidBody>(info);
    rigid_->setUserPointer(this);
    // Without this flag, adding the body would overwrite its gravity with the world's; push_motion
    // sets it per body.
    rigid_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    const bool is_kinematic = body_ && !is_dynamic();
    if (is_kinematic) rigid_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid_->setCollisionFlags(rigid_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);

    const int kind = is_dynamic() ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    // Without parts the body moves but meets nothing. Immovable and kinematic bodies meet just the
    // dynamic ones.
    const int meets = parts_.empty() ? 0
                      : is_dynamic() ? btBroadphaseProxy::AllFilter
                                     : btBroadphaseProxy::DefaultFilter;
    world_.addRigidBody(rigid_.get(), kind, meets);
    gravity_ = {};
    wake_neighbours();
}

void BodyLink::leave_world() {
    if (!rigid_) return;
    // This needs the body's broadphase box, so it comes before the removal. Sleeping things that
    // lay on the body would otherwise stay hanging in the air.
    wake_neighbours();
    world_.removeRigidBody(rigid_.get());
    rigid_.reset();
}

void BodyLink::wake_neighbours() {
    const btVector3 gap(0.05f, 0.05f, 0.05f);
    Waker waker;
    const btBroadphaseProxy& proxy = *rigid_->getBroadphaseHandle();
    world_.getBroadphase()->aabbTest(proxy.m_aabbMin - gap, proxy.m_aabbMax + gap, waker);
}

void BodyLink::teleport(const Pose& pose) {
    glide_from_ = pose;
    wake_neighbours();
    rigid_->setCenterOfMassTransform(to_bullet(pose));
    // For a kinematic body the call above leaves the old pose here, and Bullet would read the jump
    // as speed.
    rigid_->setInterpolationWorldTransform(to_bullet(pose));
    world_.updateSingleAabb(rigid_.get());
    // The first call woke those around the old place; with the box updated, this one wakes those
    // around the new.
    wake_neighbours();
}

// Forces become changes of velocity here, so that they act once however the step is cut up.
void BodyLink::push_motion(float seconds, Vec3 gravity) {
    Body& body = *body_;
    const Vec3 impulse = std::exchange(body.impulse_, {}) + std::exchange(body.force_, {}) * seconds;
    const Vec3 twist = std::exchange(body.angular_impulse_, {}) + std::exchange(body.torque_, {}) * seconds;
    // A force of 10 on mass 2 over 0.02 seconds adds 0.1 to the speed.
    const Vec3 velocity = body.velocity + impulse / body.mass;
    const Vec3 spin =
        body.angular_velocity + from_bullet(rigid_->getInvInertiaTensorWorld() * to_bullet(twist));

    const Vec3 pull = body.uses_gravity ? gravity : Vec3{};
    // write_back copies Bullet's velocities out, so a difference here means that something pushed
    // the body or wrote its velocity. An untouched body compares equal and may go on sleeping.
    const bool is_disturbed = velocity != from_bullet(rigid_->getLinearVelocity()) ||
                              spin != from_bullet(rigid_->getAngularVelocity());
    if (std::exchange(gravity_, pull) != pull || is_disturbed || !body.may_sleep) rigid_->activate();

    rigid_->setLinearFactor(to_bullet(body.free_axes));
    rigid_->setAngularFactor(to_bullet(body.free_spin_axes));
    rigid_->setGravity(to_bullet(pull));
    // Dividing, rather than subtracting, means that drag can never reverse the motion: drag 2 over
    // 0.5 seconds halves the speed.
    rigid_->setLinearVelocity(to_bullet(velocity * body.free_axes / (1 + body.drag * seconds)));
    rigid_->setAngularVelocity(to_bullet(clamp_length(spin * body.free_spin_axes, body.max_angular_speed) /
                                         (1 + body.angular_drag * seconds)));
}

int BodyLink::substeps_needed(float seconds) const {
    constexpr float safe_travel = 0.75f;  // of its thinnest half
    if (!body_ || !body_->is_continuous || parts_.empty()) return 1;
    const float travel = is_dynamic() ? rigid_->getLinearVelocity().length() * seconds
                                      : glm::distance(glide_from_.position, glide_to_.position);
    // With a thinnest half of 0.1 and a travel of 1, 1 / 0.075 is 13.3, which gives 14 pieces. The
    // cap allows at most 1001.
    return static_cast<int>(std::min(travel / (thinnest_ * safe_travel), 1000.0f)) + 1;
}

void BodyLink::begin_substep(float progress) {
    if (body_ && !is_dynamic()) {
        rigid_->setWorldTransform(to_bullet(Pose{blend(glide_from_.position, glide_to_.position, progress),
                                                 blend(glide_from_.rotation, glide_to_.rotation, progress)}));
    }
    // Kept from before the solver runs, so that velocity_at can tell how fast a point was moving
    // ahead of the impact.
    velocity_before_ = from_bullet(rigid_->getLinearVelocity());
    spin_before_ = from_bullet(rigid_->getAngularVelocity());
    centre_before_ = from_bullet(rigid_->getCenterOfMassPosition());
}

void BodyLink::write_back() {
    if (!is_dynamic()) return;
    // True only if the body slept before and still does, so the step in which it falls asleep
    // still writes its final pose.
    const bool stays_asleep = std::exchange(body_->is_asleep_, !rigid_->isActive()) && body_->is_asleep_;
    body_->velocity = from_bullet(rigid_->getLinearVelocity());
    body_->angular_velocity = from_bullet(rigid_->getAngularVelocity());
    if (!stays_asleep)
        pose_link_.write(anchor_, from_bullet(rigid_->getWorldTransform()) * centre_of_mass_.inverse());
}

void BodyLink::interpolate(float step_fraction) {
    if (body_) pose_link_.interpolate(anchor_, step_fraction);
}

}  // namespace engine
