#pragma once

#include <cstdint>

#include "engine/scene/object.hpp"

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask all_layers = ~LayerMask{0};
constexpr LayerMask layer_bit(int layer) {
    return LayerMask{1} << layer;
}

struct QueryFilter {
    LayerMask layers = all_layers;
    bool hits_triggers = true;
    /// For rays.
    float max_distance = infinity;
};

struct RayHit {
    Object* object;  // of the collider, also when that is a child of a body
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// What colliders have in common in 3D and in 2D.
struct ColliderFinish {
    /// A trigger stops nothing, and reports overlaps in which either side has a body.
    bool is_trigger = false;
    float friction = 0.6f;
    /// Of two surfaces, the bouncier decides.
    float bounce = 0;
    LayerMask collides_with = all_layers;
};

class ColliderBase : public Component {
public:
    const ColliderFinish& finish() const { return finish_; }
    bool is_trigger() const { return finish_.is_trigger; }
    void set_trigger(bool is_trigger) { change().is_trigger = is_trigger; }
    void set_friction(float friction) { change().friction = friction; }
    void set_bounce(float bounce) { change().bounce = bounce; }
    void set_collides_with(LayerMask layers) { change().collides_with = layers; }

    bool passes(const QueryFilter& filter) const {
        return (filter.layers & layer_bit(object().layer)) && (filter.hits_triggers || !is_trigger());
    }
    bool can_meet(const ColliderBase& other) const {
        return (finish_.collides_with & layer_bit(other.object().layer)) &&
               (other.finish_.collides_with & layer_bit(object().layer));
    }
    /// Rises when its shape or finish changes.
    int revision() const { return revision_; }
    /// The object of the body that it was part of at the last step, if any.
    Ref<Object> body_object;

protected:
    explicit ColliderBase(const ColliderFinish& finish) : finish_(finish) {}

    ColliderFinish& change() {
        ++revision_;
        return finish_;
    }

private:
    ColliderFinish finish_;
    int revision_ = 0;
};

/// The body of a collider's own object or the nearest one above, unless that is switched off.
template <class BodyType>
BodyType* body_of(const ColliderBase& collider) {
    BodyType* body = collider.object().find_above<BodyType>();
    return body && body->is_live() ? body : nullptr;
}

}  // namespace engine
