#pragma once

#include <variant>

#include "engine/physics/queries.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// Shapes are in their object's own space, and scale with it.
namespace shape {
struct Box {
    Vec3 size{1};
};
struct Sphere {
    float radius = 0.5f;
};
/// These two stand along y; `height` is end to end.
struct Capsule {
    float radius = 0.5f;
    float height = 2;
};
struct Cylinder {
    float radius = 0.5f;
    float height = 1;
};
/// The convex wrapping of some points. Many are thinned out to a few dozen.
struct Hull {
    std::vector<Vec3> points;

    static Hull of(const MeshData& mesh);
};
/// The very triangles, as they are now. On a body that moves freely it acts as their hull.
struct Triangles {
    MeshPtr mesh;
};
}  // namespace shape

using Shape =
    std::variant<shape::Box, shape::Sphere, shape::Capsule, shape::Cylinder, shape::Hull, shape::Triangles>;

struct ColliderDef {
    Shape shape;
    Vec3 centre{};
    /// See `ColliderFinish`.
    bool is_trigger = false;
    float friction = 0.6f;
    float bounce = 0;
    LayerMask collides_with = all_layers;
};

/// Part of the nearest `Body` at or above its object; with none it is scenery, which may still be moved.
class Collider : public ColliderBase {
public:
    using Def = ColliderDef;

    explicit Collider(const Def& def)
        : ColliderBase({def.is_trigger, def.friction, def.bounce, def.collides_with}),
          shape_(def.shape),
          centre_(def.centre) {}

    const Shape& shape() const { return shape_; }
    Vec3 centre() const { return centre_; }
    void set_shape(Shape shape, Vec3 centre = {});
    /// In the world.
    Bounds bounds() const;

private:
    void on_enable() override;
    void on_disable() override;

    Shape shape_;
    Vec3 centre_;
};

}  // namespace engine
