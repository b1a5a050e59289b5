#pragma once

#include <variant>

#include "engine/core/service.hpp"
#include "engine/physics/queries.hpp"

// 2D physics works in the world's xy plane, and ignores z.
namespace engine {

namespace shape {
struct Rectangle {
    Vec2 size{1};
};
struct Circle {
    float radius = 0.5f;
};
/// Any simple outline, convex or not.
struct Polygon {
    std::vector<Vec2> points;
};
/// Thin walls along a line of points.
struct Edges {
    std::vector<Vec2> points;
};
}  // namespace shape

using Shape2D = std::variant<shape::Rectangle, shape::Circle, shape::Polygon, shape::Edges>;

struct Collider2DDef {
    Shape2D shape;
    Vec2 centre{};
    /// See `ColliderFinish`.
    bool is_trigger = false;
    float friction = 0.4f;
    float bounce = 0;
    LayerMask collides_with = all_layers;
};

/// Part of the nearest `Body2D` at or above its object; with none it is scenery, which may still be moved.
class Collider2D : public ColliderBase {
public:
    using Def = Collider2DDef;

    explicit Collider2D(const Def& def)
        : ColliderBase({def.is_trigger, def.friction, def.bounce, def.collides_with}),
          shape_(def.shape),
          centre_(def.centre) {}

    const Shape2D& shape() const { return shape_; }
    Vec2 centre() const { return centre_; }
    void set_shape(Shape2D shape, Vec2 centre = {});

private:
    void on_enable() override;
    void on_disable() override;

    Shape2D shape_;
    Vec2 centre_;
};

struct Body2DDef {
    float mass = 1;
    float gravity_scale = 1;
    bool is_kinematic = false;
    float drag = 0;
    float angular_drag = 0.05f;
    bool locks_rotation = false;
    /// Also swept against other moving bodies; every body is swept against scenery.
    bool is_continuous = false;
};

/// Any field may change at any time, and writing the object's pose moves the body.
class Body2D : public Component, public Body2DDef {
public:
    using Def = Body2DDef;

    explicit Body2D(const Def& def = {}) : Def(def) {}

    Vec2 velocity{};
    /// Degrees a second, anticlockwise.
    float angular_velocity = 0;

    /// These add up, and act for exactly the next step.
    void add_force(Vec2 force) { force_ += force; }
    void add_torque(float torque) { torque_ += torque; }
    void add_impulse(Vec2 impulse) { velocity += impulse / mass; }

private:
    friend class Body2DLink;

    void on_enable() override;
    void on_disable() override;

    Vec2 force_{};
    float torque_ = 0;
};

struct Spring2DDef {
    /// Empty: the spring is loose.
    Ref<Body2D> connected;
    /// Where it holds the body, in the body's own space.
    Vec2 connected_anchor{};
    float length = 0;
    float frequency = 1;
    float damping_ratio = 0;
};

/// A spring from its object's position to a body.
class Spring2D : public Component, public Spring2DDef {
public:
    using Def = Spring2DDef;

    explicit Spring2D(const Def& def = {}) : Def(def) {}

private:
    void on_enable() override;
    void on_disable() override;
};

namespace planar {
class Space;
}

class Physics2D : public Service<Physics2D> {
public:
    static inline const Vec2 default_gravity{0, -9.81f};

    Physics2D();
    ~Physics2D();

    Vec2 gravity = default_gravity;

    /// Lowest z first, and of equals the newest.
    std::vector<Object*> overlap_point_all(Vec2 point, const QueryFilter& filter = {});
    Object* overlap_point(Vec2 point, const QueryFilter& filter = {});
    std::vector<Object*> overlap_circle(Vec2 centre, float radius, const QueryFilter& filter = {});
    /// What the main camera shows at a screen point.
    Object* pick(Vec2 screen_point, const QueryFilter& filter = {});

    void step(float seconds);
    void interpolate(float step_fraction);
    planar::Space& space() { return *space_; }

private:
    std::unique_ptr<planar::Space> space_;
};

inline Physics2D& physics2d() {
    return Physics2D::current();
}

}  // namespace engine
