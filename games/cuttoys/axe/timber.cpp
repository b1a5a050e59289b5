/*
 * Models the log, the chopping block and the axe in code. Log and block both come from `trunk`,
 * which bends a sheet into a furrowed column and closes it with two sawn ends; `in_cell` gives
 * each surface its part of one shared picture. `split_log` cuts the finished log and maps grain
 * onto the new faces. The axe is painted by vertex instead, so its head needs extra edges wherever
 * colour or thickness changes.
 */
#include "games/cuttoys/axe/timber.hpp"

namespace games::axe {
namespace {

/// The cells of `art/timber.svg`.
enum Cell { oak_bark, rings, grain, birch_bark, cell_count };

// The cells lie side by side, so the middle of `grain` (2 of 4) is at u = 2.5 / 4 = 0.625. Places
// outside 0 to 1 are clamped, and the margin keeps samples from bleeding in from the next cell.
Vec2 in_cell(Cell cell, Vec2 place) {
    constexpr float margin = 0.02f;
    const Vec2 inside = margin + glm::clamp(place, 0.0f, 1.0f) * (1 - 2 * margin);
    return {(static_cast<float>(cell) + inside.x) / static_cast<float>(cell_count), inside.y};
}

/// Sawn at both ends, with furrowed bark. `flare` is how far its roots spread at the foot.
MeshData trunk(Cell bark, float radius, float height, float flare, int segments) {
    constexpr int rows = 6, roots = 5;
    constexpr float chamfer = 0.035f;
    // The noise repeats after 16 and `turn * 16` spans just that, so the furrows meet where the
    // ring closes. The roots fade with the cube of the height: a flare of 0.2 adds 4 to 36 percent
    // to the radius at the foot and nothing at the top.
    const auto rim = [&](float turn, float level) {
        const float furrow = 0.07f * noise({turn * 16, level * 1.3f}, {16, 256});
        const float root = flare * std::pow(1 - level, 3.0f) * (1 + 0.8f * std::sin(turn * tau * roots));
        return direction_at(90 + 360 * turn) * radius * (1 + furrow + root);
    };
    // Of the 7 steps up, 6 climb the side to `height - chamfer`; the last draws the rim in by
    // about `chamfer` at full height.
    MeshData mesh = solids::surface({segments, rows + 1}, [&](Vec2 uv) {
        const bool is_lip = uv.y == 1;
        const float level = clamp01(uv.y * (rows + 1) / rows);
        const Vec2 point = rim(wrap(uv.x, 1), level) * (is_lip ? 1 - chamfer / radius : 1);
        return Vec3{point.x, is_lip ? height : level * (height - chamfer), point.y};
    });
    // Multiplying z by `facing` makes up for the opposite turns: at the foot z = 0.3 becomes y =
    // -0.3, and the turn by -90 brings it back to z = 0.3. The picture is mapped first, while the
    // end still lies in x and y.
    const auto add_end = [&](std::size_t first, float facing) {
        Outline edge;
        for (std::size_t i = 0; i < static_cast<std::size_t>(segments); ++i)
            edge.emplace_back(mesh.vertices[first + i].position.x,
                              mesh.vertices[first + i].position.z * facing);
        MeshData end = solids::flat(edge);
        for (Vertex& vertex : end.vertices)
            vertex.uv = in_cell(rings, 0.5f + Vec2(vertex.position) / radius / 2.0f);
        return end.turn(Vec3{90 * facing, 0, 0}).move({0, mesh.vertices[first].position.y, 0});
    };
    // Rows hold `segments + 1` vertices, the last repeating the first. Both ends are made before
    // anything is appended, because the top ring is counted back from the end of the vertices.
    const MeshData foot = add_end(0, -1), top = add_end(mesh.vertices.size() - segments - 1, 1);
    // The bark is mirrored half way round, so that it has no seam.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = in_cell(bark, {std::abs(2 * vertex.uv.x - 1), vertex.position.y / log_height});
    return mesh.append(foot).append(top);
}

}  // namespace

MaterialPtr timber_material() {
    return materials::satin({}, load_texture("axe/timber"));
}

MeshData log_mesh(int segments) {
    return trunk(birch_bark, log_radius, log_height, 0, segments);
}

MeshHalves split_log() {
    // The plane runs through the log's axis, so there are two halves and `value()` has something
    // to return.
    return slice(log_mesh(), {axis::forward, {}},
                 [](Vertex& vertex) {
                     vertex.uv = in_cell(
                         grain, {0.5f + vertex.position.x / log_radius / 2, vertex.position.y / log_height});
                 })
        .value();
}

MeshData block_mesh() {
    return trunk(oak_bark, block_radius, block_height, 0.2f, 60)
        .occlude_base(0.25f)
        .move({0, -block_height, 0});
}

MeshData axe_mesh() {
    const float head_x = grip_to_edge.x;
    const std::vector<Vec3> shaft = smooth_path<Vec3>({{0.1f, -0.08f, 0},
                                                       {-0.25f, -0.02f, 0},
                                                       {-0.8f, 0.06f, 0},
                                                       {-1.3f, 0.01f, 0},
                                                       {head_x - 0.28f, 0, 0}},
                                                      6);
    MeshData axe =
        solids::tube(
            shaft, [](float t) { return 0.11f + 0.04f * smooth_step(0.15f, 0, t); }, 14)
            .scale({1, 1, 0.8f})
            .paint([](const Vertex& vertex) { return vertex.uv.y < 0.4f ? rgb(0x2E9BE8) : rgb(0xFFD9A0); });

    const Outline profile = transformed(
        svg_outline("M-17-24H17V12C19 30 28 42 38 53C16 66-18 65-36 55C-25 42-18 28-17 12Z"), Vec2{0.013f});
    MeshData head =
        solids::extrude(round_corners(profile, 0.05f, 3), {.depth = 0.3f, .bevel = 0.03f, .bevel_steps = 2});
    // It thins to the edge, which is ground bright below a crisp line.
    constexpr float ground_from = -0.56f;
    // Bending and painting work on vertices, so edges must exist first: one at -0.1, where the
    // taper starts, and two 0.01 apart, between which red turns to bright steel.
    for (const float y : {-0.1f, ground_from + 0.01f, ground_from})
        head = scored(head, {axis::up, {0, y, 0}});
    // Thickness shrinks evenly from full at y = -0.1 to 0.06 of it at y = -0.8; halfway, at -0.45,
    // it is 0.53.
    head.deform([](Vec3 p) {
        return Vec3{p.x, p.y, p.z * blend(0.06f, 1.0f, fraction_between(grip_to_edge.y, -0.1f, p.y))};
    });
    head.paint([](const Vertex& vertex) {
        return vertex.position.y < ground_from + 0.005f ? rgb(0xEEF4FF) : rgb(0xF5384E);
    });
    return axe.append(head.move({head_x, 0, 0}));
}

}  // namespace games::axe
