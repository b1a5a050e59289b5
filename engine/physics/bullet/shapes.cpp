/*
 * Turns a collider's shape into a Bullet collision shape at a given scale. build_shape sets the
 * offset from the scaled centre, then visits the shape with a Builder, which writes the half size
 * and the Bullet shape into the same BuiltShape. A hull is rebuilt around the mean of its points
 * and adds that shift to the offset, so shape and offset belong together. Triangle meshes become
 * hulls where a convex shape is needed.
 */
#include "engine/physics/bullet/shapes.hpp"

namespace engine::bullet {
namespace {

constexpr float smallest_size = 1e-3f;
constexpr float largest_margin = 0.02f;
constexpr int max_hull_points = 64;

// A fifth of the thinnest half side, capped: a half side of 0.05 gives 0.01, and from 0.1 upwards
// it stays at 0.02.
float margin_for(Vec3 half_size) {
    return std::min(largest_margin, 0.2f * std::min({half_size.x, half_size.y, half_size.z}));
}

struct Builder {
    BuiltShape& built;
    Vec3 scale;
    bool must_be_convex;

    // Mirroring scales turn positive here, and flat shapes get some thickness, which the hull's
    // division by the half size relies on.
    Vec3 set_half_size(Vec3 half_size) const {
        return built.half_size = glm::max(glm::abs(half_size), smallest_size);
    }
    // Round shapes stay round under uneven scale: the wider of x and z serves for both.
    float across() const { return std::max(std::abs(scale.x), std::abs(scale.z)); }

    template <class Kind>
    void make_from_half_size(Vec3 half_size) const {
        built.shape = std::make_unique<Kind>(to_bullet(set_half_size(half_size)));
        built.shape->setMargin(margin_for(built.half_size));
    }

    void operator()(const shape::Box& box) const { make_from_half_size<btBoxShape>(box.size * scale / 2.0f); }

    void operator()(const shape::Cylinder& rod) const {
        make_from_half_size<btCylinderShape>(
            {rod.radius * across(), rod.height * scale.y / 2, rod.radius * across()});
    }

    void operator()(const shape::Sphere& ball) const {
        const Vec3 half = set_half_size(Vec3{ball.radius * std::max(across(), std::abs(scale.y))});
        built.shape = std::make_unique<btSphereShape>(half.x);
    }

    void operator()(const shape::Capsule& rod) const {
        const float radius = rod.radius * across();
        // Height is end to end, so half of it cannot be less than the radius. Bullet wants the
        // distance between the cap centres: radius 0.5 and height 2 give 2 * (1 - 0.5) = 1.
        const Vec3 half =
            set_half_size({radius, std::max(rod.height * std::abs(scale.y) / 2, radius), radius});
        built.shape = std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    }

    void operator()(const shape::Hull& hull) const {
        // An empty hull becomes one point at the origin, so the mean below never divides by zero.
        const std::vector<Vec3> points =
            hull.points.empty() ? std::vector<Vec3>{{}} : thinned_hull(hull.points);
        Bounds bounds;
        Vec3 middle{};
        for (const Vec3 point : points) {
            bounds.include(point * scale);
            middle += point * scale / static_cast<float>(points.size());
        }
        const Vec3 half = set_half_size(bounds.size() / 2.0f);
        built.offset += middle;

        // The margin is added outside the points, so they draw in to make up for it.
        const float margin = margin_for(half);
        auto convex = std::make_unique<btConvexHullShape>();
        for (const Vec3 point : points)
            convex->addPoint(to_bullet((point * scale - middle) * (half - margin) / half), false);
        // The margin goes in before the box is recalculated, because the cached box includes it.
        // The points were added without updating that box.
        convex->setMargin(margin);
        convex->recalcLocalAabb();
        built.shape = std::move(convex);
    }

    void operator()(const shape::Triangles& triangles) const {
        const MeshData& mesh = triangles.mesh->data();
        // Bullet's triangle mesh shape is meant for things that do not move freely, so those take
        // the hull of the vertices instead.
        if (must_be_convex || mesh.indices.empty()) return (*this)(shape::Hull::of(mesh));
        built.triangles = std::make_unique<btTriangleMesh>();
        const auto corner = [&](std::size_t i) {
            return to_bullet(mesh.vertices[mesh.indices[i]].position * scale);
        };
        // An incomplete last triple is dropped: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            built.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        set_half_size(triangles.mesh->bounds().size() * scale / 2.0f);
        // The shape keeps a pointer to the triangles, so BuiltShape owns both and, by member
        // order, destroys the shape first.
        built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
    }
};

}  // namespace

std::shared_ptr<BuiltShape> build_shape(const Collider& collider, Vec3 scale, bool must_be_convex) {
    auto built = std::make_shared<BuiltShape>();
    // Set before the visit, since a hull adds its own shift to it.
    built->offset = collider.centre() * scale;
    std::visit(Builder{*built, scale, must_be_convex}, collider.shape());
    return built;
}

std::vector<Vec3> thinned_hull(const std::vector<Vec3>& points) {
    if (points.size() <= max_hull_points) return points;
    Bounds bounds;
    for (const Vec3 point : points) bounds.include(point);
    // Directions are weighed as if the points filled a cube, so a long thin cloud is not sampled
    // mostly at its ends. The floor keeps flat clouds from dividing by zero.
    const Vec3 stretch = 1.0f / glm::max(bounds.size(), smallest_size);

    // The outermost point in each of many directions, spread evenly by the golden angle.
    constexpr float golden_angle = 137.5078f;
    std::vector<Vec3> kept;
    for (int i = 0; i < max_hull_points; ++i) {
        // Runs from 1 at the first direction to -1 at the last. The root below gives the ring's
        // radius at that height, and its floor catches rounding below zero.
        const float y = 1 - 2 * static_cast<float>(i) / (max_hull_points - 1);
        const Vec2 level =
            direction_at(golden_angle * static_cast<float>(i)) * std::sqrt(std::max(1 - y * y, 0.0f));
        const Vec3 direction = Vec3{level.x, y, level.y} * stretch;
        const Vec3 outermost =
            std::ranges::max(points, {}, [&](Vec3 point) { return glm::dot(point, direction); });
        // Neighbouring directions often find the same point, so fewer than max_hull_points may be
        // kept.
        if (std::ranges::find(kept, outermost) == kept.end()) kept.push_back(outermost);
    }
    return kept;
}

}  // namespace engine::bullet
