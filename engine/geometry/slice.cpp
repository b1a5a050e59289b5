/*
 * Cuts a mesh along a plane into two closed halves, or just adds vertices along the cut.
 * `Division` splits the triangles and sorts them to the two sides; `cap` gathers the edges left
 * open in the plane, `Rim` joins them into loops, `fill` triangulates those, and `closed_half`
 * adds the side's own triangles. A height of exactly 0 marks a vertex as on the plane, and all the
 * later steps rely on it.
 */
#include "engine/geometry/slice.hpp"

#include <array>
#include <map>
#include <span>

#include "engine/geometry/outline.hpp"

namespace engine {
namespace {

/// As fractions of the mesh's size: how near counts as on the plane, and as one point.
constexpr float plane_tolerance = 1e-4f, weld_tolerance = 1e-5f;

using Index = std::uint32_t;
using Triangles = std::vector<Index>;

Vertex between(const Vertex& a, const Vertex& b, float t) {
    return {blend(a.position, b.position, t), unit(blend(a.normal, b.normal, t)), blend(a.uv, b.uv, t),
            blend(a.colour, b.colour, t), blend(a.occlusion, b.occlusion, t)};
}

/// A mesh's triangles, split along a plane and sorted to its two sides.
class Division {
public:
    Division(const MeshData& mesh, const Plane& plane)
        : vertices(mesh.vertices), size(glm::length(mesh.bounds().size())), normal_(plane.normal) {
        // Heights near the plane become exactly 0, which avoids sliver triangles and lets later
        // steps compare with 0. For a mesh 10 across, that is anything within 0.001. All heights
        // must be known before sorting starts.
        for (const Vertex& vertex : vertices) {
            const float height = plane.distance_to(vertex.position);
            heights.push_back(std::abs(height) > plane_tolerance * size ? height : 0);
        }
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            sort({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    }

    // Begins as the mesh's own vertices, so its indices stay valid. Cut points are appended, with
    // an entry in `heights` for each.
    std::vector<Vertex> vertices;
    /// Of each vertex above the plane; exactly 0 for those on it.
    std::vector<float> heights;
    Triangles above, below;
    const float size;

private:
    void sort(std::array<Index, 3> corners) {
        const auto [lowest, highest] =
            std::minmax({heights[corners[0]], heights[corners[1]], heights[corners[2]]});
        // Only a triangle with corners strictly on both sides is cut; one that merely touches the
        // plane goes whole to its side.
        if (lowest < 0 && highest > 0) {
            clip(corners, 1, above);
            clip(corners, -1, below);
            return;
        }
        // A face that lies in the plane belongs with the solid behind it.
        const bool is_above = lowest == highest && lowest == 0 ? faces_down(corners) : highest > 0;
        Triangles& side = is_above ? above : below;
        side.insert(side.end(), corners.begin(), corners.end());
    }

    bool faces_down(std::array<Index, 3> corners) const {
        const Vec3 first = vertices[corners[0]].position;
        return glm::dot(normal_, glm::cross(vertices[corners[1]].position - first,
                                            vertices[corners[2]].position - first)) < 0;
    }

    // Walks round the triangle, keeping the corners on the wanted side or on the plane and adding
    // a point where an edge crosses it. Heights of 2, -1 and -1 leave a triangle above and a quad
    // below. Keeping the order keeps the winding.
    void clip(std::array<Index, 3> corners, float sign, Triangles& side) {
        std::array<Index, 4> kept{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Index from = corners[i], to = corners[(i + 1) % 3];
            if (heights[from] * sign >= 0) kept[count++] = from;
            if (heights[from] * heights[to] < 0) kept[count++] = crossing(from, to);
        }
        for (std::size_t i = 2; i < count; ++i) side.insert(side.end(), {kept[0], kept[i - 1], kept[i]});
    }

    Index crossing(Index a, Index b) {
        // Neighbouring triangles walk a shared edge in opposite directions. Putting the upper end
        // first gives both the same key, and so the same vertex, leaving no crack.
        if (heights[a] < 0) std::swap(a, b);
        const auto [known, is_new] = crossings_.try_emplace({a, b}, static_cast<Index>(vertices.size()));
        if (is_new) {
            // Heights of 3 and -1 put the point 3/4 of the way from a to b.
            vertices.push_back(between(vertices[a], vertices[b], heights[a] / (heights[a] - heights[b])));
            heights.push_back(0);
        }
        return known->second;
    }

    Vec3 normal_;
    std::map<std::pair<Index, Index>, Index> crossings_;
};

/// The open edge of one side, as lines in the plane.
class Rim {
public:
    explicit Rim(float weld_distance) : weld_distance_(weld_distance) {}

    /// An edge and its reverse are a seam between two faces, and cancel out.
    void add_edge(Vec2 from, Vec2 to) {
        const Edge edge{weld(from), weld(to)};
        // An edge shorter than the weld distance has become a single point.
        if (edge.first == edge.second) return;
        const auto reverse = std::ranges::find(edges_, Edge{edge.second, edge.first});
        if (reverse == edges_.end()) return edges_.push_back(edge);
        edges_.erase(reverse);
    }

    // Follows edges from end to start until a loop closes or no edge continues it. Each edge is
    // used up, so the rim is empty afterwards.
    std::vector<Outline> take_loops() {
        std::vector<Outline> loops;
        while (!edges_.empty()) {
            Outline loop;
            const std::size_t start = edges_.front().first;
            for (auto edge = edges_.begin(); edge != edges_.end();) {
                // Copied, since erasing the edge would invalidate a reference to it.
                const auto [from, to] = *edge;
                loop.push_back(points_[from]);
                edges_.erase(edge);
                edge = to == start ? edges_.end() : std::ranges::find(edges_, to, &Edge::first);
            }
            // Fewer than three points enclose nothing.
            if (loop.size() >= 3) loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    using Edge = std::pair<std::size_t, std::size_t>;

    /// Meshes repeat a vertex at every crease and seam, so points are matched by place.
    std::size_t weld(Vec2 point) {
        for (std::size_t i = points_.size(); i-- > 0;) {
            const Vec2 gap = points_[i] - point;
            if (glm::dot(gap, gap) <= weld_distance_ * weld_distance_) return i;
        }
        points_.push_back(point);
        return points_.size() - 1;
    }

    float weld_distance_;
    std::vector<Vec2> points_;
    std::vector<Edge> edges_;
};

/// Fills the anticlockwise loops. Each clockwise one is a hole in the smallest of them that surrounds it.
MeshData fill(std::vector<Outline> loops) {
    // Clockwise loops have negative areas and come first, then the solid ones from small to large.
    // Each hole is thus offered to the smallest outline before larger ones.
    std::ranges::sort(loops, {}, signed_area);
    const auto first_solid = std::ranges::find_if(loops, [](auto& loop) { return signed_area(loop) > 0; });
    std::vector<Outline> holes(loops.begin(), first_solid);
    MeshData faces;
    for (const Outline& outline : std::span(first_solid, loops.end())) {
        // Holes that do not belong to this outline move to the front; `inside` is the rest. One
        // point is enough to test, so long as loops do not cross.
        const auto inside = std::ranges::partition(holes, [&](const Outline& hole) {
            return -signed_area(hole) > signed_area(outline) || !contains(outline, hole.front());
        });
        const std::vector<Outline> own_holes(inside.begin(), inside.end());
        // Removed so that a larger outline further on does not take the same holes again.
        holes.erase(inside.begin(), inside.end());

        MeshData face{.indices = triangulate(outline, own_holes)};
        const auto add_points = [&](const Outline& points) {
            for (const Vec2 point : points) face.add_vertex({{point, 0}, axis::forward, point});
        };
        // The outline must come before its holes, in the same order that `triangulate` counts its
        // indices.
        add_points(outline);
        std::ranges::for_each(own_holes, add_points);
        faces.append(face);
    }
    return faces;
}

/// What closes one side, facing along the normal of `face`.
MeshData cap(const Division& division, const Triangles& side, const Plane& face) {
    const Quat to_space = rotation_between(axis::forward, face.normal);
    const auto in_plane = [&](Index i) {
        // The conjugate undoes the rotation, after which the cut lies flat and its depth can be
        // dropped.
        return Vec2(glm::conjugate(to_space) * (division.vertices[i].position - face.point));
    };
    Rim rim(weld_tolerance * division.size);
    for (std::size_t i = 0; i < side.size(); ++i) {
        // The next corner of the same triangle: for i = 5 it is index 3.
        const Index from = side[i], to = side[i - i % 3 + (i + 1) % 3];
        // The cap runs along each edge the other way.
        if (division.heights[from] == 0 && division.heights[to] == 0)
            rim.add_edge(in_plane(to), in_plane(from));
    }
    // `transform` returns a reference to the temporary, so without the move the mesh would be
    // copied.
    return std::move(fill(rim.take_loops()).transform(compose(face.point, to_space, Vec3{1})));
}

MeshData closed_half(const Division& division, const Triangles& side, const Plane& face,
                     const CutFinish& finish) {
    constexpr Index unused = ~Index{0};
    MeshData half = cap(division, side, face);
    // Only the cap is in `half` at this point, so the finish leaves the original surface alone.
    if (finish) std::ranges::for_each(half.vertices, finish);
    std::vector<Index> renumbered(division.vertices.size(), unused);
    for (const Index index : side) {
        // Copies a vertex at its first use, so each half holds just the vertices its triangles
        // need from the shared list.
        if (renumbered[index] == unused) renumbered[index] = half.add_vertex(division.vertices[index]);
        half.indices.push_back(renumbered[index]);
    }
    return half;
}

}  // namespace

std::optional<MeshHalves> slice(const MeshData& mesh, const Plane& plane, const CutFinish& finish) {
    if (mesh.indices.empty()) return std::nullopt;
    const Division division(mesh, plane);
    const auto [lowest, highest] = std::ranges::minmax(division.heights);
    // After the snapping above, a mesh that only touches the plane, with heights of 0 to 2 for
    // instance, counts as not cut.
    if (lowest >= 0 || highest <= 0) return std::nullopt;

    // Measured from a far point of the plane, the rim would lose the precision that welding needs.
    const Vec3 middle = mesh.bounds().centre();
    const Vec3 origin = middle - plane.normal * plane.distance_to(middle);
    // Each cap faces away from its own half, so the upper one looks against the plane's normal.
    return MeshHalves{closed_half(division, division.above, {-plane.normal, origin}, finish),
                      closed_half(division, division.below, {plane.normal, origin}, finish)};
}

// Keeps the shape in one piece, without caps; the triangles merely no longer cross the plane. Both
// lists index the same vertices, so they can simply be joined.
MeshData scored(const MeshData& mesh, const Plane& plane) {
    Division division(mesh, plane);
    division.above.insert(division.above.end(), division.below.begin(), division.below.end());
    return {std::move(division.vertices), std::move(division.above)};
}

// Sums the signed tetrahedra between the origin and each triangle, so the mesh must be closed, and
// one turned inside out gives a negative volume. The sum is a double because large terms may
// cancel.
float enclosed_volume(const MeshData& mesh) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        sum += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
    }
    return static_cast<float>(sum / 6);
}

}  // namespace engine
