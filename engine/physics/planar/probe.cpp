/*
 * Turns collider shapes into convex Box2D shapes and tests them for overlap outside the
 * simulation. A builder visits the shape and bakes the whole transform into the points, so the
 * pieces need no transform of their own later. A probe caches such pieces in world space with
 * their bounding box, and its tests use what the last sync left there.
 */
#include "engine/physics/planar/probe.hpp"

#include "engine/geometry/outline.hpp"

namespace engine::planar {
namespace {

const b2Transform in_place({0, 0}, b2Rot(0));

struct Builder {
    Pieces& pieces;
    Mat4 matrix;

    Vec2 placed(Vec2 point) const { return Vec2(transform_point(matrix, Vec3(point, 0))); }

    void add_convex(Outline corners) const {
        std::vector<b2Vec2> points;
        float perimeter = 0;
        for (Vec2& corner : corners) points.push_back(to_box2d(corner = placed(corner)));
        for (std::size_t i = 0; i < corners.size(); ++i)
            perimeter += glm::distance(corners[i], corners[(i + 1) % corners.size()]);
        // Compares area with perimeter times the slop, 0.005 by default. A 1 by 0.01 rectangle has
        // area 0.01 against 2.02 * 0.005 = 0.0101 and is dropped; at 1 by 0.1 it is kept. The sign
        // is ignored because mirroring flips the winding.
        if (std::abs(signed_area(corners)) <= perimeter * b2_linearSlop) return;  // Box2D refuses slivers
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(points.data(), static_cast<int>(points.size()));
        pieces.push_back(std::move(polygon));
    }

    void operator()(const shape::Rectangle& rectangle) const {
        const Vec2 half = rectangle.size / 2.0f;
        add_convex({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    }

    void operator()(const shape::Circle& circle) const {
        auto piece = std::make_unique<b2CircleShape>();
        piece->m_p = to_box2d(placed({}));
        // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 under a
        // scale of 2 by 1 gives 1.
        piece->m_radius =
            circle.radius * std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])));
        pieces.push_back(std::move(piece));
    }

    void operator()(const shape::Polygon& polygon) const {
        const Outline& points = polygon.points;
        // Convexity can be tested before placing, since a linear transform keeps it. A convex
        // outline with too many corners for one Box2D polygon is cut into triangles as well.
        if (points.size() <= b2_maxPolygonVertices && is_convex(points)) return add_convex(points);
        const std::vector<std::uint32_t> corners = triangulate(points);
        for (std::size_t i = 0; i < corners.size(); i += 3)
            add_convex({points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]});
    }

    void operator()(const shape::Edges& edges) const {
        // An open chain: four points give three edges, and fewer than two points give none.
        for (std::size_t i = 1; i < edges.points.size(); ++i) {
            auto edge = std::make_unique<b2EdgeShape>();
            edge->SetTwoSided(to_box2d(placed(edges.points[i - 1])), to_box2d(placed(edges.points[i])));
            pieces.push_back(std::move(edge));
        }
    }
};

bool any_touches(const Pieces& pieces, const b2Shape& other) {
    return std::ranges::any_of(pieces, [&](const auto& piece) {
        return b2TestOverlap(piece.get(), 0, &other, 0, in_place, in_place);
    });
}

}  // namespace

Pieces build_pieces(const Collider2D& collider, const Mat4& to_space) {
    Pieces pieces;
    // The offset to the collider's centre applies first, in the object's own space, and then
    // to_space.
    std::visit(Builder{pieces, to_space * compose(Vec3(collider.centre(), 0), no_rotation, Vec3{1})},
               collider.shape());
    return pieces;
}

void Probe::sync() {
    const Object& owner = collider->object();
    if (seen_pose_version == owner.pose_version() && seen_revision == collider->revision()) return;
    seen_pose_version = owner.pose_version();
    seen_revision = collider->revision();
    // Stays set through later syncs until Space::note_overlaps clears it, so a query that syncs
    // first does not hide a move from the triggers.
    has_changed = true;
    pieces = build_pieces(*collider, owner.matrix());
    area = Rect::nothing();
    for (const auto& piece : pieces) {
        b2AABB box;
        piece->ComputeAABB(&box, in_place, 0);
        area.include(from_box2d(box.lowerBound));
        area.include(from_box2d(box.upperBound));
    }
}

bool Probe::touches_circle(Vec2 centre, float radius) const {
    if (!area.grown(radius).contains(centre)) return false;
    b2CircleShape circle;
    circle.m_p = to_box2d(centre);
    circle.m_radius = radius;
    return any_touches(pieces, circle);
}

bool Probe::touches(const Probe& other) const {
    // The boxes rule out distant pairs cheaply before pieces are tested against each other.
    return area.overlaps(other.area) &&
           std::ranges::any_of(other.pieces, [&](const auto& piece) { return any_touches(pieces, *piece); });
}

}  // namespace engine::planar
