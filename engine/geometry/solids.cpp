/*
 * Builds solids by laying a grid of vertices over a shape and joining it into quads. Round solids
 * turn a profile about y through `spin`, while extrusions run one round an outline through
 * `sweep_side` and close the ends with `flat`. The order of columns and rows decides which way a
 * surface faces, so a profile listed backwards turns the solid inside out. Sharp corners are
 * doubled, with one normal for each side.
 */
#include "engine/geometry/solids.hpp"

namespace engine::solids {
namespace {

// The casts keep the division from dropping to whole numbers. `whole` must not be 0.
float fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Rows of vertices joined into quads, facing whoever sees the columns run right and the rows up.
MeshData sheet(IVec2 cells, const std::function<Vertex(int column, int row)>& vertex_at) {
    // `vertex_at` is called row by row and from left to right, which `tube` depends on. A quad is
    // added once its last corner exists: with cells {2, 1} the stride is 3, and vertex 4 closes
    // the quad 0, 3, 4, 1.
    MeshData mesh;
    const auto stride = static_cast<std::uint32_t>(cells.x + 1);
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const std::uint32_t here = mesh.add_vertex(vertex_at(column, row));
            if (row > 0 && column > 0) mesh.add_quad(here - stride - 1, here - 1, here, here - stride);
        }
    }
    return mesh;
}

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// Gives each point its normal, to the right of the way along. A sharp corner comes twice.
std::vector<ProfilePoint> with_normals(std::vector<Vec2> profile) {
    // The cosine of about 53 degrees: a sharper bend than that becomes a crease.
    constexpr float crease_cosine = 0.6f;
    // Points that coincide would give an edge without a direction. Arcs of radius 0 produce them
    // on purpose, and here they shrink to one corner.
    profile.erase(
        std::ranges::unique(profile, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; }).begin(),
        profile.end());
    // `at` throws when the profile has shrunk to a single point, since there is no edge to take.
    const auto edge = [&](std::size_t i) { return profile.at(i + 1) - profile[i]; };
    const auto right_of = [](Vec2 along) { return unit(Vec2{along.y, -along.x}); };

    std::vector<ProfilePoint> points;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // An end point has one edge, which serves as both `in` and `out`, so it is never doubled.
        const Vec2 in = edge(i > 0 ? i - 1 : 0), out = edge(std::min(i, profile.size() - 2));
        if (glm::dot(unit(in), unit(out)) > crease_cosine) {
            points.push_back(
                {profile[i], right_of(in + out)});  // the longer edge counts for more, so flats stay flat
        } else {
            points.insert(points.end(), {{profile[i], right_of(in)}, {profile[i], right_of(out)}});
        }
    }
    return points;
}

// Both ends are included, so this adds `steps` + 1 points. Angles are in degrees.
void add_arc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i)
        profile.push_back(centre + direction_at(blend(from, to, fraction(i, steps))) * radius);
}

MeshData spin(const std::vector<ProfilePoint>& profile, int segments) {
    const int last = static_cast<int>(profile.size()) - 1;
    return sheet({segments, last}, [&](int column, int row) {
        // Wrapping the column puts the last one exactly on the first, so the seam has no crack. It
        // is still a separate vertex, because its u is 1 and not 0.
        const auto& [position, normal] = profile[static_cast<std::size_t>(row)];
        const Vec2 around =
            direction_at(90 + 360 * fraction(column % segments, segments));  // the seam is at the back
        const auto placed = [&](Vec2 point) { return Vec3{around.x * point.x, point.y, around.y * point.x}; };
        return Vertex{placed(position), placed(normal), {fraction(column, segments), fraction(row, last)}};
    });
}

MeshData spin_circle(Vec2 centre, float radius, float from, float to, int steps, int segments) {
    // The normals come straight from the circle, so even a coarse one is shaded smoothly and never
    // gets a crease.
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = direction_at(blend(from, to, fraction(i, steps)));
        profile.push_back({centre + normal * radius, normal});
    }
    return spin(profile, segments);
}

/// `side` is 1 for an outline with the solid inside it, -1 for a hole.
MeshData sweep_side(Outline outline, std::vector<Vec2> profile, float side) {
    constexpr float crease_cosine = 0.6f;
    // Going anticlockwise, the right-hand side of the way is outside, which the normals below
    // count on.
    outline = anticlockwise(std::move(outline));
    // One offset by a unit gives each point a direction to slide in, scaled later by the profile's
    // x. Points are paired by index, so the offset must keep their number and order.
    const Outline unit_offset = offset(outline, side);
    std::vector<std::pair<std::size_t, Vec2>> columns;  // a point of the outline, and its normal there
    // The first point is visited again at the end to close the ring. A square gets 5 visits of 2
    // columns each, because its corners are sharp.
    for (std::size_t k = 0; k <= outline.size(); ++k) {
        const std::size_t i = k % outline.size();
        const Vec2 in = outline[i] - outline[(i + outline.size() - 1) % outline.size()],
                   out = outline[(i + 1) % outline.size()] - outline[i];
        const bool is_smooth = glm::dot(unit(in), unit(out)) > crease_cosine;
        for (const Vec2 along : is_smooth ? Outline{in + out} : Outline{in, out})
            columns.emplace_back(i, unit(Vec2{along.y, -along.x}) * side);
    }
    const std::vector<ProfilePoint> rows = with_normals(std::move(profile));
    const Rect area = area_of(outline);
    const int last_column = static_cast<int>(columns.size()) - 1;
    // The solid's columns are taken in reverse and a hole's are not, so that both surfaces face
    // away from the material.
    return sheet({last_column, static_cast<int>(rows.size()) - 1}, [&](int column, int row) {
        const auto& [i, outward] =
            columns[static_cast<std::size_t>(side > 0 ? last_column - column : column)];
        const auto& [position, normal] = rows[static_cast<std::size_t>(row)];
        // A negative x moves into the material on both kinds of side: an outline shrinks and a
        // hole widens.
        const Vec2 place = outline[i] + (unit_offset[i] - outline[i]) * position.x;
        return Vertex{{place, position.y}, {outward * normal.x, normal.y}, (place - area.min) / area.size()};
    });
}

}  // namespace

MeshData rounded_box(Vec3 size, float radius, int corner_steps) {
    const Vec3 half = size / 2.0f;
    radius = std::min({radius, half.x, half.y, half.z});
    // Each face takes half of every edge. Its outer lines are spaced to meet the curve at even angles.
    const int steps = radius > 0 ? (corner_steps + 1) / 2 : 0;
    // Places grid line `i`. With 2 steps, an extent of 1 and a radius of 0.2, the six lines lie at
    // -1, -0.883, -0.8, 0.8, 0.883 and 1.
    const auto line = [&](int i, float extent) {
        const int beyond = i <= steps ? steps - i : i - steps - 1;
        const float out = steps > 0 ? std::tan(pi / 4 * fraction(beyond, steps)) : 0;
        return (i <= steps ? -1.0f : 1.0f) * (extent - radius + radius * out);
    };
    MeshData box;
    for (const Vec3 turn :
         {Vec3{0, 0, 0}, Vec3{0, 90, 0}, Vec3{0, 180, 0}, Vec3{0, 270, 0}, Vec3{90, 0, 0}, Vec3{270, 0, 0}}) {
        const Quat facing = euler(turn);
        // The half size in the face's own axes: a quarter turn about y swaps x and z. `abs` drops
        // the signs that turning brings in.
        const Vec3 extent = glm::abs(glm::conjugate(facing) * half);
        box.append(sheet(IVec2{2 * steps + 1}, [&](int column, int row) {
            const Vec3 on_face{line(column, extent.x), line(row, extent.y), -extent.z};
            // The nearest point of the box left after taking `radius` off each side; the surface
            // lies `radius` away from it. The limits stop at 0, so rounding cannot push the lower
            // one past the upper.
            const Vec3 core =
                glm::clamp(on_face, glm::min(radius - extent, 0.0f), glm::max(extent - radius, 0.0f));
            // With no radius, `core` is the point itself and gives no direction to normalise.
            const Vec3 normal = radius > 0 ? unit(on_face - core) : -axis::forward;
            return Vertex{facing * (core + normal * radius), facing * normal,
                          Vec2(on_face / extent) / 2.0f + 0.5f};
        }));
    }
    return box;
}

MeshData sphere(float radius, int segments) {
    return spin_circle({}, radius, -90, 90, std::max(segments / 2, 2), segments);
}

MeshData torus(float radius, float thickness_radius, int segments, int thickness_segments) {
    // The circle starts at its inner side and goes by way of the bottom, so the ring faces
    // outwards.
    return spin_circle({radius, 0}, thickness_radius, -180, 180, thickness_segments, segments);
}

MeshData capsule(float radius, float height, int segments) {
    const int steps = std::max(segments / 4, 2);
    const float half = std::max(height / 2 - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    // The row at angle 0 comes twice, once at `-half` and once at `half`, and the straight wall
    // spans the two. When `height` is less than the diameter they meet and leave a sphere.
    for (int i = 0; i <= 2 * steps + 1; ++i) {
        const bool is_top = i > steps;
        const Vec2 normal = direction_at(90 * fraction(i - steps - is_top, steps));
        profile.push_back({Vec2{0, is_top ? half : -half} + normal * radius, normal});
    }
    return spin(profile, segments);
}

MeshData cylinder(float radius, float height, float edge_radius, int segments) {
    constexpr int edge_steps = 4;
    const float edge = std::min({edge_radius, radius, height / 2});
    // The profile starts and ends on the axis, which gives the cylinder its lids. With an edge
    // radius of 0 each arc shrinks to a sharp corner.
    std::vector<Vec2> profile{{0, -height / 2}};
    add_arc(profile, {radius - edge, edge - height / 2}, edge, -90, 0, edge_steps);
    add_arc(profile, {radius - edge, height / 2 - edge}, edge, 0, 90, edge_steps);
    profile.emplace_back(0, height / 2);
    return lathe(profile, segments);
}

MeshData lathe(const std::vector<Vec2>& profile, int segments) {
    std::vector<ProfilePoint> points = with_normals(profile);
    // A rounded tip on the axis has one normal, or its highlight would show a star.
    for (ProfilePoint& point : points) {
        // Only normals within about 26 degrees of the axis are straightened, so the tip of a steep
        // cone keeps its slant.
        if (std::abs(point.position.x) < 1e-4f && std::abs(point.normal.y) > 0.9f)
            point.normal = {0, point.normal.y > 0 ? 1 : -1};
    }
    return spin(points, segments);
}

MeshData wall(Vec2 size, IVec2 cells) {
    return sheet(cells, [&](int column, int row) {
        const Vec2 uv{fraction(column, cells.x), fraction(row, cells.y)};
        return Vertex{{(uv - 0.5f) * size, 0}, -axis::forward, uv};
    });
}

MeshData ground(Vec2 size, IVec2 cells) {
    return wall(size, cells).turn(Vec3{90, 0, 0});
}

MeshData surface(IVec2 cells, const std::function<Vec3(Vec2)>& point_at) {
    MeshData mesh = sheet(cells, [&](int column, int row) {
        const Vec2 uv{fraction(column, cells.x), fraction(row, cells.y)};
        return Vertex{.position = point_at(uv), .uv = uv};
    });
    // The vertices have no normals until here, as those depend on the finished triangles.
    return std::move(mesh.recompute_normals().smooth_normals());
}

MeshData flat(const Outline& outline, const std::vector<Outline>& holes) {
    MeshData mesh;
    const Rect area = area_of(outline);
    const auto add_points = [&](const Outline& points) {
        for (const Vec2 point : points)
            mesh.add_vertex({{point, 0}, -axis::forward, (point - area.min) / area.size()});
    };
    // The outline comes first and then the holes in order, because `triangulate` numbers the
    // points that way.
    add_points(outline);
    std::ranges::for_each(holes, add_points);
    mesh.indices = triangulate(outline, holes);
    // Turns each triangle round to face -z: 0 1 2, 2 3 0 becomes 0 3 2, 2 1 0.
    std::ranges::reverse(mesh.indices);
    return mesh;
}

MeshData sweep(const Outline& outline, const std::vector<Vec2>& profile) {
    return sweep_side(outline, profile, 1);
}

MeshData extrude(const Outline& outline, const ExtrusionDef& def) {
    const float half = def.depth / 2, bevel = std::min(def.bevel, half);
    std::vector<Vec2> profile;
    // With depth 1 and bevel 0.1 the profile runs from (-0.1, -0.5) to (0, -0.4), then (0, 0.4)
    // and (-0.1, 0.5). Its ends lie 0.1 inside the outline, just where the flat faces begin.
    add_arc(profile, {-bevel, bevel - half}, bevel, -90, 0, def.bevel_steps);
    add_arc(profile, {-bevel, half - bevel}, bevel, 0, 90, def.bevel_steps);

    MeshData solid = sweep(outline, profile);
    std::vector<Outline> face_holes;
    for (const Outline& hole : def.holes) {
        solid.append(sweep_side(hole, profile, -1));
        face_holes.push_back(offset(hole, bevel));
    }
    MeshData face = flat(offset(outline, -bevel), face_holes).move({0, 0, -half});
    // The front goes in before `scale` mirrors the face for the back; C++17 guarantees this order
    // in a chained call.
    solid.append(face).append(face.scale({1, 1, -1}));

    const Rect area = area_of(outline);
    // Replaces the coordinates of the parts, so that faces, sides and holes share one mapping over
    // the outline's box.
    for (Vertex& vertex : solid.vertices) vertex.uv = (Vec2(vertex.position) - area.min) / area.size();
    return solid;
}

MeshData tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius_at, int segments) {
    constexpr int cap_steps = 3;
    const int last = static_cast<int>(path.size()) - 1;
    const auto at = [&](int i) { return path.at(static_cast<std::size_t>(std::clamp(i, 0, last))); };
    Quat frame = no_rotation;  // carried along the path, so that the hose never twists
    return sheet({segments, last + 2 * cap_steps}, [&](int column, int row) {
        // The ends of the path are held for the extra rows of the caps. With 3 points, rows 0 to 3
        // use point 0, row 4 point 1 and rows 5 to 8 point 2.
        const int i = std::clamp(row - cap_steps, 0, last);
        // Once per row, the last frame is turned by the least needed to follow the path. Computing
        // it afresh for each point would lose the link between rows.
        if (column == 0) frame = rotation_between(frame * axis::up, at(i + 1) - at(i - 1)) * frame;
        // The angle climbs from -90 to 0 over the first cap, stays 0 along the hose and reaches 90
        // at the far tip.
        const Vec2 cap = direction_at(90 * fraction(row - cap_steps - i, cap_steps));
        const Vec2 around = direction_at(360 * fraction(column % segments, segments));
        const Vec3 normal = frame * Vec3{around.x * cap.x, cap.y, around.y * cap.x};
        return Vertex{at(i) + normal * radius_at(fraction(i, last)),
                      normal,
                      {fraction(column, segments), fraction(i, last)}};
    });
}

MeshData tube(const std::vector<Vec3>& path, float radius, int segments) {
    return tube(
        path, [radius](float) { return radius; }, segments);
}

}  // namespace engine::solids
