/*
 * Turns a `TrayDef` into a rim with holes, a floor for each well, and the colliders. Outlines are
 * drawn in x and y, and a quarter turn about x lays them flat, so their y becomes the world's z.
 */
#include "games/presstoys/pills/tray.hpp"

namespace games::pills {
namespace {

constexpr float rim_rounding = 0.17f, shaded_width = 0.42f;

MeshData slab_mesh(const TrayDef& def, float bevel, int bevel_steps) {
    // Its lower rounding is sunk out of sight.
    solids::ExtrusionDef slab{.depth = 2 * rim_height, .bevel = bevel, .bevel_steps = bevel_steps};
    for (const TrayDef::Well& well : def.wells) slab.holes.push_back(well.outline);
    return solids::extrude(def.outline, slab).turn(Vec3{90, 0, 0});
}

/// A well's floor, darker towards its wall.
MeshData lining_mesh(const TrayDef::Well& well) {
    // The strip runs 0.05 past the outline, under the wall, so no gap shows along it.
    MeshData lining =
        solids::sweep(well.outline, {{-shaded_width, 0}, {-shaded_width * 0.35f, 0}, {0.05f, 0}});
    lining.occlude([&](const Vertex& vertex) {
        const float nearness =
            fraction_between(-shaded_width, 0.05f, signed_distance(well.outline, Vec2(vertex.position)));
        // Squaring keeps the shade close to the wall: half way across the strip the light is still
        // 0.95, at its outer edge 0.8.
        return blend(1.0f, 0.8f, nearness * nearness);
    });
    return lining.append(solids::flat(offset(well.outline, -shaded_width)))
        .paint(well.lining)
        .turn(Vec3{90, 0, 0});
}

}  // namespace

void add_tray(Object& root, const TrayDef& def) {
    Object& tray = root.add_child("Tray");
    // Its top is at y = 0, so one box carries the pieces in all the wells and those that fall
    // outside the tray.
    tray.add<Collider>({.shape = shape::Box{{60, 4, 60}}, .centre = {0, -2, 0}});
    // The rim is drawn with four bevel steps, but its collider is built with one to have fewer
    // triangles.
    add_model(tray, "Rim", slab_mesh(def, rim_rounding, 4).map_box(7).occlude([](const Vertex& vertex) {
        return blend(0.76f, 1.0f, smooth_step(-rim_height, rim_height * 0.8f, vertex.position.y));
    }),
              def.rim)
        .add<Collider>(
            {.shape = shape::Triangles{make_mesh(slab_mesh(def, rim_rounding, 1))}, .friction = 0.1f});

    const MaterialPtr lining = materials::matte({}, def.lining);
    for (int number = 0; const TrayDef::Well& well : def.wells) {
        const Vec2 centre = area_of(well.outline).centre();
        const Vec3 place{centre.x, 0, centre.y};
        // The mesh is moved back by as much as the object is moved out, so the object's position
        // is the centre of its well.
        add_model(tray, fmt::format("Well{}", number++), lining_mesh(well).map_box(3.2f).move(-place), lining,
                  place);
    }
}

}  // namespace games::pills
