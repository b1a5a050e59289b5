/*
 * Fills an outline with triangles, leaving its holes open. `Triangulator` keeps the points in one
 * list and a ring of indices into it. Its constructor works each hole into the ring, then
 * `clip_ears` cuts corners off until fewer than three are left. The solid stays on the left of the
 * ring throughout, which the tests for corners and visibility rely on.
 */
#include <numeric>

#include "engine/geometry/outline.hpp"

namespace engine {
namespace {

using Ring = std::vector<std::uint32_t>;

// Twice the signed area of the triangle, positive when `c` lies to the left of the way from `a` to
// `b`.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

// Touching does not count as crossing, or a bridge would be blocked by the edges at its own ends.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

/// Ear clipping. Each hole is first joined to the outer ring by a bridge that runs there and back.
class Triangulator {
public:
    Triangulator(const Outline& outline, const std::vector<Outline>& holes) : ring_(add_ring(outline, true)) {
        std::vector<Ring> hole_rings;
        for (const Outline& hole : holes) hole_rings.push_back(add_ring(hole, false));
        // From the right, so that no bridge has to pass a hole that is not yet part of the ring.
        const auto x_of = [this](std::uint32_t i) { return points_[i].x; };
        // Each hole starts at its rightmost point, where its bridge will leave.
        for (Ring& hole : hole_rings) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, x_of));
        std::ranges::sort(hole_rings, std::greater{}, [&](const Ring& hole) { return x_of(hole.front()); });
        for (const Ring& hole : hole_rings) bridge(hole);
    }

    std::vector<std::uint32_t> clip_ears() {
        std::vector<std::uint32_t> triangles;
        for (std::size_t i = 0, misses = 0; ring_.size() >= 3; i %= ring_.size()) {
            // A ring that touches itself may have no clean ear left; then any corner has to do.
            if (!is_ear(i) && ++misses <= ring_.size()) {
                ++i;
                continue;
            }
            // A corner taken for want of an ear may be flat or bend inwards; it is then dropped
            // without a triangle.
            if (turn(at(i, -1), at(i), at(i, 1)) > 0)
                triangles.insert(triangles.end(), {index(i, -1), index(i), index(i, 1)});
            // Moving on past the next corner spreads the cuts round the ring. As each pass through
            // here removes a corner, the loop ends.
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(i++));
            misses = 0;
        }
        return triangles;
    }

private:
    Ring add_ring(const Outline& outline, bool runs_anticlockwise) {
        Ring ring(outline.size());
        // Numbering continues across outlines, so the indices match the outline followed by its
        // holes. Reversing touches the ring and leaves the points in place.
        std::iota(ring.begin(), ring.end(), static_cast<std::uint32_t>(points_.size()));
        points_.insert(points_.end(), outline.begin(), outline.end());
        if ((signed_area(outline) > 0) != runs_anticlockwise) std::ranges::reverse(ring);
        return ring;
    }

    std::uint32_t index(std::size_t i, int step = 0) const {
        // Adding the size first lets a step of -1 from corner 0 reach the last corner.
        return ring_[(i + ring_.size() + step) % ring_.size()];
    }
    Vec2 at(std::size_t i, int step = 0) const { return points_[index(i, step)]; }

    bool can_see(std::size_t i, Vec2 point) const {
        // The point must lie in the opening of the corner: left of both edges if it is convex,
        // left of either if not. This also tells apart the copies of a corner that earlier bridges
        // have doubled.
        const bool is_left_of_incoming = turn(at(i, -1), at(i), point) > 0,
                   is_left_of_outgoing = turn(at(i), at(i, 1), point) > 0;
        const bool is_convex_corner = turn(at(i, -1), at(i), at(i, 1)) > 0;
        if (is_convex_corner ? !(is_left_of_incoming && is_left_of_outgoing)
                             : !(is_left_of_incoming || is_left_of_outgoing))
            return false;
        for (std::size_t k = 0; k < ring_.size(); ++k) {
            if (segments_cross(point, at(i), at(k), at(k, 1))) return false;
        }
        return true;
    }

    void bridge(const Ring& hole) {
        // Holes in a column must not be bridged along their own edges.
        constexpr float beside = 1e-4f;
        const Vec2 from = points_[hole.front()];
        std::vector<std::size_t> places(ring_.size());
        std::iota(places.begin(), places.end(), 0);
        // Nearest first, so the first corner that fits gives the shortest bridge.
        std::ranges::sort(places, {}, [&](std::size_t i) { return glm::distance(at(i), from); });
        const auto place = std::ranges::find_if(
            places, [&](std::size_t i) { return at(i).x > from.x + beside && can_see(i, from); });
        if (place == places.end()) return;  // the hole lies outside

        Ring detour = hole;
        // Goes round the hole and back: a ring 0 1 2 3 joined at 1 to a hole 6 5 4 7 becomes 0 1 6
        // 5 4 7 6 1 2 3.
        detour.insert(detour.end(), {hole.front(), ring_[*place]});
        ring_.insert(ring_.begin() + static_cast<std::ptrdiff_t>(*place) + 1, detour.begin(), detour.end());
    }

    bool is_ear(std::size_t i) const {
        const Vec2 a = at(i, -1), b = at(i), c = at(i, 1);
        return turn(a, b, c) > 0 && std::ranges::none_of(ring_, [&](std::uint32_t other) {
                   const Vec2 p = points_[other];
                   // Compares places and not indices, since a bridge's ends are in the ring twice
                   // and would otherwise block their own ears.
                   return turn(c, a, p) >= 0 && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && p != a &&
                          p != b && p != c;
               });
    }

    // Must stay declared before `ring_`, whose initialiser already adds points here.
    Outline points_;
    Ring ring_;
};

}  // namespace

std::vector<std::uint32_t> triangulate(const Outline& outline, const std::vector<Outline>& holes) {
    return Triangulator(outline, holes).clip_ears();
}

}  // namespace engine
