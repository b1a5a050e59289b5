#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// A closed 2D shape, without a repeated end point. Those made here run anticlockwise.
using Outline = std::vector<Vec2>;

Outline circle_outline(float radius, int points = 48);
Outline rounded_outline(Vec2 size, float radius, int corner_points = 8);
/// These two have a corner at the top.
Outline polygon_outline(int sides, float radius);
Outline star_outline(int tips, float radius, float inner_radius);
/// From an SVG path of one piece (M, L, H, V, C, S, Q, Z, either case). Its y is turned to run up.
Outline svg_outline(std::string_view path, int curve_points = 10);

/// The longest line within `area` along which a distance field (negative inside) is zero.
Outline trace_outline(const Rect& area, float cell, const std::function<float(Vec2)>& distance);

/// Replaces each corner by a curve that starts up to `radius` before it.
Outline round_corners(const Outline& outline, float radius, int corner_points = 6);
/// Points about `spacing` apart along the same line.
Outline resample(const Outline& outline, float spacing);
/// Moves each point outwards. Inwards, keep the distance below the tightest corner's radius.
Outline offset(const Outline& outline, float distance);
Outline transformed(Outline outline, Vec2 scale, Vec2 shift = {}, float degrees = 0);
/// Centred, and as large as fits.
Outline fitted(const Outline& outline, Vec2 size);
Outline anticlockwise(Outline outline);

/// Positive when the outline runs anticlockwise.
float signed_area(const Outline& outline);
bool is_convex(const Outline& outline);
bool contains(const Outline& outline, Vec2 point);
/// Negative inside.
float signed_distance(const Outline& outline, Vec2 point);
Rect area_of(const Outline& outline);
/// The unit vector out of an anticlockwise outline at one of its points.
Vec2 outward_at(const Outline& outline, std::size_t index);

/// Anticlockwise triangles that fill the outline but not its holes. The indices count through the
/// outline's points and then through each hole's.
std::vector<std::uint32_t> triangulate(const Outline& outline, const std::vector<Outline>& holes = {});

/// A smooth open curve through the points, with `steps` points to each span.
template <class Point>
std::vector<Point> smooth_path(const std::vector<Point>& points, int steps = 8) {
    std::vector<Point> path;
    const int last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int i) { return points.at(static_cast<std::size_t>(std::clamp(i, 0, last))); };
    for (int i = 0; i < last * steps + 1; ++i) {
        const float t = static_cast<float>(i % steps) / static_cast<float>(steps);
        const Point a = at(i / steps - 1), b = at(i / steps), c = at(i / steps + 1), d = at(i / steps + 2);
        path.push_back(
            b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
    return path;
}

}  // namespace engine
