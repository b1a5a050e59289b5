/*
 * Builds the meshes of the gear train: wheels, polished hubs and the arm behind them. Flat
 * outlines are extruded along z, with the front towards negative z, and solids of revolution are
 * turned to share that axis. The tooth constants shape the wheels and also place the rivets, so
 * hubs and wheels agree at any tooth count.
 */
#include "games/presstoys/gears/models.hpp"

namespace games::gears {
namespace {

constexpr float root_radius = 1.68f, web_radius = 1.42f, web_depth = 0.36f;

// Goes round counter-clockwise, up one flank of each tooth and down the other. Tooth 0 runs from
// -7.97 to 7.97 degrees at the root and from -3.2 to 3.2 at the tip. Tip and root radii add up to
// 3.95, which leaves 0.05 between meshing gears whose axles are 4 apart.
Outline toothed_outline() {
    // One flank from root to tip, as (half the tooth's width in tooth angles, radius).
    const Vec2 flank[] = {{0.31f, root_radius}, {0.255f, pitch_radius - 0.03f}, {0.125f, tip_radius}};
    Outline outline;
    for (int tooth = 0; tooth < tooth_count; ++tooth) {
        const auto add = [&](float side, Vec2 point) {
            outline.push_back(direction_at((static_cast<float>(tooth) + side * point.x) * tooth_angle) *
                              point.y);
        };
        for (int i = 0; i < 3; ++i) add(-1, flank[i]);
        for (int i = 2; i >= 0; --i) add(1, flank[i]);
    }
    return round_corners(outline, 0.13f, 3);
}

MeshData about_z(MeshData round_thing) {
    return round_thing.turn(Vec3{90, 0, 0});
}

}  // namespace

MeshData gear_mesh(const Outline& window, int window_count, Colour colour) {
    solids::ExtrusionDef web{.depth = web_depth, .bevel = 0.07f, .bevel_steps = 2};
    for (int i = 0; i < window_count; ++i)
        web.holes.push_back(
            transformed(window, {1, 1}, {}, 360 * static_cast<float>(i) / static_cast<float>(window_count)));
    // The web is 0.1 wider than the hole it fills, so that no slit shows at the rim. Each part is
    // painted before it is appended, because painting the whole would give the web the rim's
    // colour.
    return solids::extrude(toothed_outline(), {.depth = gear_depth,
                                               .bevel = 0.075f,
                                               .bevel_steps = 2,
                                               .holes = {circle_outline(web_radius)}})
        .paint(colour)
        .append(solids::extrude(circle_outline(web_radius + 0.1f), web).paint(colour.lighter(0.22f)))
        .append(about_z(solids::torus(web_radius + 0.03f, 0.1f, 48, 8))
                    .scale({1, 1, gear_depth * 5 + 0.7f})
                    .paint(colour))
        .append(about_z(solids::cylinder(0.5f, gear_depth, 0.12f)).paint(colour));
}

MeshData hub_mesh() {
    MeshData hub = solids::extrude(round_corners(polygon_outline(6, 0.39f), 0.08f, 3),
                                   {.depth = gear_depth + 0.3f, .bevel = 0.06f, .bevel_steps = 2});
    hub.append(solids::sphere(0.24f, 20).move({0, 0, -gear_depth / 2 - 0.13f}));
    // The rivets sit at radius 1.8, just above the roots, one at the base of each tooth and half
    // sunk in the front face.
    for (int tooth = 0; tooth < tooth_count; ++tooth) {
        hub.append(solids::sphere(0.085f, 8).move(
            Vec3(direction_at(static_cast<float>(tooth) * tooth_angle) * 1.8f, -gear_depth / 2)));
    }
    return hub;
}

MeshData frame_mesh(const std::vector<Vec2>& axles) {
    constexpr float behind = 0.95f;
    // A distance that is negative inside the arm: bars between successive axles, widened smoothly
    // into a disc at each.
    const auto arm = [&](Vec2 point) {
        const Vec3 p(point, 0);
        float distance = infinity;
        for (std::size_t i = 1; i < axles.size(); ++i)
            distance =
                std::min(distance, field::limb(p, Vec3(axles[i - 1], 0), Vec3(axles[i], 0), 0.3f, 0.3f));
        for (const Vec2 axle : axles)
            distance = field::merge(distance, field::sphere(p, Vec3(axle, 0), 0.66f), 0.4f);
        return distance;
    };
    // The arm's front lies at 0.95 - 0.17 = 0.78, clear of the gears' backs at 0.4. The pins added
    // below are centred at 0.8 and 1.1 long, so they start at 0.25, inside the gears.
    MeshData frame = solids::extrude(resample(trace_outline(area_of(axles).grown(1.2f), 0.1f, arm), 0.16f),
                                     {.depth = 0.34f, .bevel = 0.13f, .bevel_steps = 3})
                         .move({0, 0, behind});
    for (const Vec2 axle : axles)
        frame.append(about_z(solids::cylinder(0.26f, 1.1f, 0.12f, 20))
                         .move(Vec3(axle, behind - 0.15f))
                         .paint(palette::sun));
    return frame;
}

}  // namespace games::gears
