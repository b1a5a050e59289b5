/*
 * Makes, reshapes and measures closed 2D outlines, held as points with an implied edge from the
 * last back to the first. Walks round an outline go through `before` and `after`, which wrap at
 * the ends. Direction carries meaning: `signed_area` is positive for anticlockwise outlines, and
 * the offset, convexity and reversing functions depend on that sign.
 */
#include "engine/geometry/outline.hpp"

namespace engine {
namespace {

Vec2 before(const Outline& outline, std::size_t i) {
    // The size is added first because `i - 1` would underflow at 0. The outline must not be empty.
    return outline[(i + outline.size() - 1) % outline.size()];
}
Vec2 after(const Outline& outline, std::size_t i) {
    return outline[(i + 1) % outline.size()];
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

void add_unless_repeated(Outline& outline, Vec2 point) {
    constexpr float same_place = 1e-5f;
    const auto is_at = [&](Vec2 other) { return glm::distance(point, other) < same_place; };
    // The first point is checked too, so a curve that comes full circle does not repeat its start.
    if (outline.empty() || (!is_at(outline.back()) && !is_at(outline.front()))) outline.push_back(point);
}

}  // namespace

Outline circle_outline(float radius, int points) {
    return polygon_outline(points, radius);
}

Outline polygon_outline(int sides, float radius) {
    Outline outline;
    // Begins at 90 degrees, the top, and goes anticlockwise: four sides give 90, 180, 270 and 360.
    for (int i = 0; i < sides; ++i) outline.push_back(direction_at(90 + 360 * fraction(i, sides)) * radius);
    return outline;
}

Outline star_outline(int tips, float radius, float inner_radius) {
    Outline outline = polygon_outline(2 * tips, radius);
    // Even points stay out as tips and odd ones are pulled in, so 5 tips take 10 points.
    for (std::size_t i = 1; i < outline.size(); i += 2) outline[i] *= inner_radius / radius;
    return outline;
}

Outline rounded_outline(Vec2 size, float radius, int corner_points) {
    // At half the shorter side, neighbouring arcs share an end point, which is then added only
    // once. A radius of 0 leaves just the four corners.
    radius = std::min({radius, size.x / 2, size.y / 2});
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre =
            (size / 2.0f - radius) * glm::sign(direction_at(45 + 90 * static_cast<float>(corner)));
        for (int i = 0; i <= corner_points; ++i) {
            add_unless_repeated(outline, centre + direction_at(90 * (static_cast<float>(corner) +
                                                                     fraction(i, corner_points))) *
                                                      radius);
        }
    }
    return outline;
}

Outline round_corners(const Outline& outline, float radius, int corner_points) {
    Outline rounded;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            // Stopping at half the edge keeps the curves of two neighbouring corners from
            // overlapping: on an edge of 4, a radius of 3 is cut to 2.
            return corner + unit(other - corner) * std::min(radius, glm::distance(corner, other) / 2);
        };
        const Vec2 from = towards(before(outline, i)), to = towards(after(outline, i));
        for (int k = 0; k <= corner_points; ++k) {
            const float t = fraction(k, corner_points);
            // A quadratic Bezier curve from `from` to `to`, pulled towards the old corner.
            add_unless_repeated(rounded, blend(blend(from, corner, t), blend(corner, to, t), t));
        }
    }
    return rounded;
}

Outline resample(const Outline& outline, float spacing) {
    float length = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) length += glm::distance(outline[i], after(outline, i));
    // A whole number of points, so the true spacing is adjusted: a length of 10 at spacing 3 gives
    // 3 points 3.33 apart.
    const auto count = static_cast<std::size_t>(std::max(round_to_int(length / spacing), 3));

    Outline even;
    // The distance from the start of the current edge to the next point. With steps of 3 on an
    // edge of 4, points fall at 0 and 3, and the next lies 2 into the following edge.
    float ahead = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float edge = glm::distance(outline[i], after(outline, i));
        // The count check stops rounding from adding an extra point at the end. An edge of no
        // length never enters the loop, so the division by `edge` holds.
        for (; ahead < edge && even.size() < count; ahead += length / static_cast<float>(count)) {
            even.push_back(blend(outline[i], after(outline, i), ahead / edge));
        }
        ahead -= edge;
    }
    return even;
}

Vec2 outward_at(const Outline& outline, std::size_t index) {
    const Vec2 along =
        unit(unit(outline[index] - before(outline, index)) + unit(after(outline, index) - outline[index]));
    // A quarter turn to the right of the direction of travel, which is outwards only on an
    // anticlockwise outline.
    return {along.y, -along.x};
}

Outline offset(const Outline& outline, float distance) {
    constexpr float sharpest_mitre = 0.5f;
    const float side = signed_area(outline) < 0 ? -1 : 1;
    Outline moved;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 outward = outward_at(outline, i);
        // The cosine of half the turn. At a square corner it is 0.71, so the point moves 1.41
        // times the distance and both edges move by exactly the distance. The lower limit stops
        // sharp spikes at twice the distance.
        const float mitre = std::max(cross(outward, unit(after(outline, i) - outline[i])), sharpest_mitre);
        moved.push_back(outline[i] + outward * (side * distance / mitre));
    }
    return moved;
}

Outline transformed(Outline outline, Vec2 scale, Vec2 shift, float degrees) {
    const Mat4 matrix = compose(Vec3(shift, 0), turn_about(axis::forward, degrees), Vec3(scale, 1));
    for (Vec2& point : outline) point = Vec2(transform_point(matrix, Vec3(point, 0)));
    return outline;
}

Outline fitted(const Outline& outline, Vec2 size) {
    const Rect area = area_of(outline);
    const float scale = std::min(size.x / area.size().x, size.y / area.size().y);
    // The shift applies after scaling, so the centre is scaled as well.
    return transformed(outline, Vec2{scale}, -area.centre() * scale);
}

Outline anticlockwise(Outline outline) {
    if (signed_area(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

// Sums a fan of triangles from the first point; parts outside a concave shape cancel. Working
// relative to that point keeps precision far from the origin. An empty outline gives 0.
float signed_area(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += cross(outline[i] - outline[0], after(outline, i) - outline[0]);
    return twice / 2;
}

bool is_convex(const Outline& outline) {
    const float side = signed_area(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Multiplying by the area's sign lets either direction pass. Points along a straight edge
        // give 0 and are allowed.
        if (cross(outline[i] - before(outline, i), after(outline, i) - outline[i]) * side < 0) return false;
    }
    return true;
}

bool contains(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = after(outline, i);
        // Counts the edges crossed by a ray to the right; an odd number means inside. Comparing
        // both ends with the same `>` counts a shared corner once and skips level edges, which
        // would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

float signed_distance(const Outline& outline, Vec2 point) {
    float nearest = infinity;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = after(outline, i) - outline[i], to_point = point - outline[i];
        // The nearest point of the edge, clamped to its ends. The tiny minimum copes with edges of
        // no length.
        const Vec2 gap =
            to_point - edge * clamp01(glm::dot(to_point, edge) / std::max(glm::dot(edge, edge), 1e-12f));
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest) * (contains(outline, point) ? -1.0f : 1.0f);
}

Rect area_of(const Outline& outline) {
    Rect area = Rect::nothing();
    for (const Vec2 point : outline) area.include(point);
    return area;
}

}  // namespace engine
