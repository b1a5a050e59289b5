/*
 * Builds the meshes for a ball in a net: gel cells that swell through the holes, the cords between
 * them, a bunch of beads and a ribbed wheel. The holes are points spread over a unit sphere, and a
 * cell owns the ground nearer to its hole than to any other. Cells and cords both take their
 * borders from room_along, so they meet without a stored list of neighbours. Lengths stay relative
 * to the unit sphere until ball_radius scales them.
 */
#include "games/presstoys/squishyball/models.hpp"

namespace games::squishyball {
namespace {

constexpr int hole_count = 76;
/// Holes further round than this, in z, never show.
constexpr float horizon = 0.2f;
constexpr float golden_angle = 137.5078f;
constexpr int cell_segments = 28, cell_rings = 9;
constexpr float cord_radius = 0.3f;

/// How a cell stands out of its hole. Lengths are in radii of the hole.
struct Swelling {
    float height;
    /// The angle of a sphere that it shows: 90 is a half, and more overhangs the net.
    float arc;
    // From 0 to 1. It rounds the cell's outline sooner and travels in the texture coordinate to
    // the skin shader, which blends in the filling's colour.
    float stretch;
};

constexpr Swelling at_rest{0.56f, 62, 0};

/// The manager gives the pressed cell a weight of 10 to 25, and every other cell 35 or more, so
/// one shape serves for both the dent and the bulge.
constexpr std::pair<float, Swelling> squeeze_frames[] = {
    {9, {0.25f, 60, 0}},       {22, {-0.5f, 60, 0}},  {33, {0.6f, 66, 0}},
    {58, {1.25f, 104, 0.45f}}, {100, {2.3f, 133, 1}},
};

// The x of the texture coordinate is not a place on a picture: cell_mesh stores the stretch there.
constexpr std::string_view skin_code = R"(
uniform vec3 u_filling;
uniform vec3 u_centre;
void paint(inout Surface s) {
    float stretch = v_uv.x;
    float facing = max(dot(s.normal, s.view), 0.0);
    s.colour = mix(s.colour, u_filling, smoothstep(0.0, 1.0, stretch) * (0.45 + 0.55 * facing));
    // With no shadows between the beads, this is what makes the bunch look round.
    float sunny = dot(normalize(v_world - u_centre), u_key);
    s.occlusion *= mix(0.7, 1.0, smoothstep(-0.3, 0.8, sunny));
    // Light passes through the gel and gathers on the far side.
    float through = smoothstep(0.75, -0.1, dot(s.normal, u_key)) * smoothstep(0.1, 0.6, facing);
    s.emission += to_linear(mix(s.colour, u_filling, 0.35)) * (0.07 + 0.16 * stretch + 0.22 * through) * s.occlusion;
    // A wet glint, brighter than rubber would give.
    s.emission += 0.9 * smoothstep(0.986, 0.995, dot(s.normal, normalize(u_key + s.view))) * s.occlusion;
})";

std::vector<Vec3> hole_centres() {
    std::vector<Vec3> centres;
    for (float i = 0; i < hole_count; ++i) {
        // Rises from about -0.987 to 0.987, so the holes come sorted by z, which net_mesh relies
        // on.
        const float z = (2 * i + 1) / hole_count - 1;
        centres.emplace_back(direction_at(golden_angle * i) * std::sqrt(1 - z * z), z);
    }
    return centres;
}

/// How far `from` can go along `way` and stay nearer to `centre` than to any hole but `ignored`.
float room_along(Vec3 from, Vec3 way, Vec3 centre, Vec3 ignored = {}) {
    // Made once, as it is needed for each of the 28 corners of each cell.
    static const std::vector<Vec3> holes = hole_centres();
    float room = infinity;
    for (const Vec3 other : holes) {
        const float closing = glm::dot(way, other - centre);
        // On a unit sphere, nearer means a larger dot product, so this solves for the step at
        // which both are equal. A hole that is not being approached sets no limit, and the centre
        // itself drops out with a closing of zero. The default for ignored is the zero vector,
        // which matches no hole.
        if (closing > 0 && other != ignored) room = std::min(room, glm::dot(from, centre - other) / closing);
    }
    return room;
}

/// `rim` goes round the hole, in the plane that touches the unit sphere at `centre`.
MeshData cell_mesh(Vec3 centre, const std::vector<Vec3>& rim, const Swelling& swelling) {
    // About 0.218 for 76 holes.
    const float hole_radius = 1.9f / std::sqrt(static_cast<float>(hole_count));
    const Vec2 foot = direction_at(swelling.arc);
    // At rest this is about 1.12, proud of the unit sphere. The deepest dent, -0.5, gives about
    // 0.89, below it.
    const float top = 1 + swelling.height * hole_radius;
    MeshData mesh;
    for (float ring = 1; ring <= cell_rings; ++ring) {
        const Vec2 on_arc = direction_at(swelling.arc * ring / cell_rings);
        // Runs from near 1 by the tip to 0 at the rim, whatever the arc.
        const float rise = (on_arc.x - foot.x) / (1 - foot.x);
        const float roundness = smooth_step(0, 1 - 0.6f * clamp01(swelling.stretch), rise);
        for (const Vec3 corner : rim) {
            // Follows the hole's own outline at the rim and turns into a circle higher up. Past 90
            // degrees the sine ratio goes above 1, so the cell overhangs: an arc of 133 makes it
            // up to 1.37 times as wide as its hole.
            const Vec3 spoke = blend(corner, unit(corner) * hole_radius, roundness) * on_arc.y / foot.y;
            // The height of the rim once it is drawn in from the flat plane to the sphere.
            const float level = glm::dot(centre, unit(centre + corner));
            const float height = glm::mix(level, top, rise);
            // The vertex order depends on ring and corner alone. Squeeze frames replace the
            // vertices of the resting mesh, so the swelling must never change their number or
            // order.
            mesh.add_vertex({.position = (centre * height + spoke * level) * ball_radius,
                             .uv = {swelling.stretch * smooth_step(0, 0.5f, rise), 0},
                             .occlusion = swelling.height > 0 ? blend(0.6f, 1.0f, rise * 1.3f)
                                                              : blend(0.85f, 0.55f, rise)});
        }
    }
    const std::uint32_t tip = mesh.add_vertex({.position = centre * top * ball_radius,
                                               .uv = mesh.vertices.front().uv,
                                               .occlusion = mesh.vertices.front().occlusion});
    for (std::uint32_t i = 0; i < cell_segments; ++i) {
        const std::uint32_t next = (i + 1) % cell_segments;
        mesh.add_triangle(tip, i, next);
        // Nine rings of 28 put the tip at 252, and the last ring to start a strip is at 196, which
        // makes eight strips.
        for (std::uint32_t ring = 0; ring + cell_segments < tip; ring += cell_segments)
            mesh.add_quad(ring + i, ring + cell_segments + i, ring + cell_segments + next, ring + next);
    }
    return std::move(mesh.recompute_normals());
}

Cell make_cell(Vec3 centre) {
    const Quat frame = rotation_between(axis::forward, centre);
    std::vector<Vec3> rim;
    for (float i = 0; i < cell_segments; ++i) {
        const Vec3 way = frame * Vec3(direction_at(360 * i / cell_segments), 0);
        // Stored as an offset from the centre, not as a point on the ball.
        rim.push_back(way * room_along(centre, way, centre));
    }
    Cell cell{centre, cell_mesh(centre, rim, at_rest)};
    // The frames share the resting mesh's rim, so their vertices match one to one.
    for (const auto& [weight, swelling] : squeeze_frames)
        cell.squeeze.push_back({weight, cell_mesh(centre, rim, swelling).vertices});
    return cell;
}

/// The cord between two holes, or nothing if they are not neighbours.
MeshData cord_between(Vec3 a, Vec3 b) {
    // Both need a and b to be distinct and not opposite. The cosine test in net_mesh sees to that.
    const Vec3 middle = unit(a + b), way = unit(glm::cross(a, b));
    const float from = -room_along(middle, -way, a, b), to = room_along(middle, way, a, b);
    // If a third hole is nearer along the whole line, the two ends cross over and there is no
    // shared border.
    if (from >= to) return {};
    std::vector<Vec3> path;
    for (const float along : {from, (from + to) / 2, to})
        path.push_back(unit(middle + way * along) * (ball_radius + cord_radius));
    return solids::tube(path, cord_radius, 6);
}

}  // namespace

std::vector<Cell> make_cells() {
    std::vector<Cell> cells;
    for (const Vec3 centre : hole_centres()) {
        if (centre.z < horizon) cells.push_back(make_cell(centre));
    }
    return cells;
}

MeshData net_mesh() {
    constexpr float neighbour_cosine = 0.75f;
    const std::vector<Vec3> holes = hole_centres();
    MeshData net;
    // Needs no check for the end: the holes are sorted by z and the later half lie above zero.
    // Starting b after a visits a pair once.
    for (auto a = holes.begin(); a->z < 0; ++a) {
        for (auto b = a + 1; b != holes.end(); ++b) {
            // A cheap first sieve of about 41 degrees. The final word on neighbours is
            // cord_between's.
            if (glm::dot(*a, *b) > neighbour_cosine) net.append(cord_between(*a, *b));
        }
    }
    return net;
}

// The centre must be the ball's middle in world space, because the shader subtracts it from world
// positions to find the sunny side.
MaterialPtr skin_material(Vec3 centre) {
    return make_material({.roughness = 0.19f,
                          .softness = 1,
                          .casts_shadow = false,
                          .surface_code = skin_code,
                          .properties = {{"u_centre", Vec4(centre, 1)}}});
}

MeshData bunch_mesh() {
    const MeshData bead = solids::sphere(0.52f, 14).occlude(
        [](const Vertex& vertex) { return blend(0.6f, 1.0f, 0.4f - vertex.normal.z); });
    MeshData bunch = MeshData(bead).scale(1.15f).move({0, 0, -0.4f});
    // Stopping at 359 keeps rounding from adding an eighth bead on top of the first.
    for (float angle = 0; angle < 359; angle += 360.0f / 7)
        bunch.append(MeshData(bead).move(Vec3(direction_at(angle) * 0.85f, 0)));
    return bunch;
}

MeshData wheel_mesh(float radius, float height) {
    constexpr int ribs = 28;
    MeshData wheel = solids::cylinder(radius - 0.3f, height, 0.6f, ribs);
    // For a radius of 5 the ribs are about 0.82 wide and 1.05 apart, which leaves grooves between
    // them.
    const MeshData rib = solids::capsule(radius * 2.3f / ribs, height, 10).move({radius - 0.3f, 0, 0});
    for (float i = 0; i < ribs; ++i) wheel.append(MeshData(rib).turn(Vec3{0, 360 * i / ribs, 0}));
    // Shade lies in the grooves.
    return std::move(wheel.occlude([&](const Vertex& vertex) {
        // Measured from the wheel's axis: -0.3 is the wall behind the ribs and gets the darkest
        // shade.
        const float out = glm::length(Vec2{vertex.position.x, vertex.position.z}) - radius;
        return blend(0.45f, 1, smooth_step(-0.3f, 0.4f, out));
    }));
}

}  // namespace games::squishyball
