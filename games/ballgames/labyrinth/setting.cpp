#include "games/ballgames/labyrinth/setting.hpp"

#include "games/ballgames/labyrinth/board.hpp"
#include "games/ballgames/labyrinth/shine.hpp"
#include "games/common/view.hpp"

namespace games::labyrinth {
namespace {

constexpr float table_size = 96;
constexpr float plank_width = 6.4f;
/// Across a plank, the share of it that its rounded edge takes on each side.
constexpr float edge_share = 0.025f;
/// The lamp's pool of light on the table: full inside `pool_radius`, dimmest at `dusk_radius`.
constexpr float pool_radius = 13, dusk_radius = 46, dusk_light = 0.66f;

/// One plank along x, with narrow rows at its long edges so that the seams can be shaded darker.
MeshData plank(float z) {
    static constexpr std::array<float, 7> across{0, edge_share, 0.25f, 0.5f, 0.75f, 1 - edge_share, 1};
    return solids::surface({40, 6}, [z](Vec2 uv) {
        const float v = across[static_cast<std::size_t>(std::lround(uv.y * 6))];
        return Vec3{(uv.x - 0.5f) * table_size, 0, z + (v - 0.5f) * plank_width};
    });
}

/// Planks run along x, each a shade of its own, lit by the lamp over the board.
MeshData planks(Colour paint) {
    MeshData table;
    const int count = static_cast<int>(table_size / plank_width);
    for (int i = 0; i < count; ++i) {
        const float z = (static_cast<float>(i) + 0.5f) * plank_width - table_size / 2;
        const float shade = hash01(i, 7) - 0.5f;
        const Colour tint =
            blend(paint, shade > 0 ? paint.lighter(0.5f) : paint.deeper(0.5f), std::abs(shade) * 0.5f);
        const Colour seam = paint.deeper(0.6f);
        MeshData board = plank(z);
        // Each plank's grain starts somewhere else along it.
        board.map_box(11);
        for (Vertex& vertex : board.vertices) vertex.uv.x += hash01(i, 3);
        board.paint([=](const Vertex& vertex) {
            const Vec2 at{vertex.position.x, vertex.position.z * 1.3f};
            const float light =
                blend(1.0f, dusk_light, smooth_step(pool_radius, dusk_radius, glm::length(at)));
            const bool at_edge = std::abs(std::abs(vertex.position.z - z) - plank_width / 2) < 0.01f;
            const Colour colour = at_edge ? seam : tint;
            return Colour{colour.r * light, colour.g * light, colour.b * light, 1};
        });
        table.append(board);
    }
    return table;
}

/// Props stand off the board on an unshadowed table: they neither cast nor take the lamp's shadow.
MaterialPtr prop(MaterialPtr material) {
    material->casts_shadow = false;
    material->takes_shadow = false;
    return material;
}

/// The board's shadow on the table, thrown away from the lamp by the board's height.
void add_board_shadow(Object& table, Vec2 board_reach, float board_top) {
    constexpr float blur = 2.4f;
    const float height = board_top + board::frame_height;
    const Vec3 light = board::towards_light;
    const Vec2 offset = -Vec2{light.x, light.z} / light.y * height;
    add_sprite(table, "BoardShadow",
               {.sprite = sprites::rounded_shadow(),
                .size = board_reach + 2 * blur,
                .colour = rgb(0x1E3050, 0.42f),
                .border = blur * 1.5f},
               {offset.x, 0.01f, offset.y})
        .object()
        .set_local_euler({90, 0, 0});
}

/// A glazed mug of cocoa, standing at the origin.
void add_mug(Object& parent, Vec3 at, const TableLook& look) {
    Object& mug = parent.add_child("Mug", at).set_local_euler({0, -30, 0});
    const MeshData body = solids::lathe(smooth_path<Vec2>({{0, 0},
                                                           {1.7f, 0},
                                                           {1.9f, 0.2f},
                                                           {2.0f, 2.2f},
                                                           {2.05f, 4.2f},
                                                           {1.9f, 4.3f},
                                                           {1.8f, 4.0f},
                                                           {1.75f, 0.6f},
                                                           {0, 0.5f}},
                                                          4),
                                        40)
                              .occlude_base(0.4f);
    const MaterialPtr glaze = prop(materials::gloss(look.glaze));
    add_model(mug, "Body", body, glaze);
    add_model(mug, "Handle", solids::torus(0.95f, 0.26f, 28, 10).turn(Vec3{90, 0, 0}), glaze,
              {2.0f, 2.2f, 0});
    add_model(mug, "Cocoa", solids::cylinder(1.76f, 0.1f, 0.05f, 36).paint(rgb(0x4A2414)),
              prop(materials::matte()), {0, 3.5f, 0});
    mug.add<ContactShadow>(2.6f, Plane{axis::up, {0, parent.position().y, 0}});
}

/// A yellow pencil, lying along x with its point at +x.
void add_pencil(Object& parent, Vec3 at, float yaw, const TableLook& look) {
    constexpr float radius = 0.36f, length = 10;
    Object& pencil = parent.add_child("Pencil", at + Vec3{0, radius * 0.87f, 0}).set_local_euler({0, yaw, 0});
    MeshData barrel = solids::cylinder(radius, length, 0.03f, 6).turn(Vec3{0, 0, -90});
    add_model(pencil, "Barrel", barrel, prop(materials::gloss(look.pencil)));
    const MeshData point = solids::lathe({{radius, 0}, {0.12f, 1.3f}, {0, 1.6f}}, 18)
                               .turn(Vec3{0, 0, -90})
                               .paint([](const Vertex& vertex) {
                                   return vertex.position.x > 1.2f ? rgb(0x4A4858) : rgb(0xF3D3A8);
                               });
    add_model(pencil, "Point", point, prop(materials::satin()), {length / 2, 0, 0});
    add_model(pencil, "Ferrule", solids::cylinder(radius * 1.05f, 0.7f, 0.04f, 16).turn(Vec3{0, 0, 90}),
              prop(materials::metal(rgb(0xD8DCE6), 0.25f)), {-length / 2 - 0.3f, 0, 0});
    add_sprite(pencil, "Shadow",
               {.sprite = sprites::rounded_shadow(),
                .size = {length + 3.4f, 2.2f},
                .colour = rgb(0x1E3050, 0.3f),
                .border = 1.1f},
               {0.4f, 0.02f - radius * 0.87f, -0.35f})
        .object()
        .set_local_euler({90, 0, 0});
    add_model(pencil, "Eraser", solids::cylinder(radius * 0.98f, 0.8f, 0.15f, 16).turn(Vec3{0, 0, 90}),
              prop(materials::satin(rgb(0xFF8FA3))), {-length / 2 - 1, 0, 0});
}

/// A rosette of plump leaves, green at the heart and blushing at the tips.
MeshData succulent() {
    struct Whorl {
        int leaves;
        float length;
        float lean;
    };
    MeshData plant;
    float turn = 0;
    for (const Whorl whorl :
         {Whorl{10, 2.0f, 62}, Whorl{8, 1.5f, 45}, Whorl{6, 1.0f, 25}, Whorl{4, 0.6f, 10}}) {
        for (int i = 0; i < whorl.leaves; ++i) {
            const float around = turn + 360.0f * static_cast<float>(i) / static_cast<float>(whorl.leaves);
            plant.append(solids::sphere(1, 14)
                             .scale(Vec3{0.38f, 0.2f, 0.5f} * whorl.length)
                             .move({0, 0, whorl.length * 0.45f})
                             .turn(Vec3{-(90 - whorl.lean), 0, 0})
                             .turn(Vec3{0, around, 0}));
        }
        turn += 20;
    }
    const float reach = 2.0f;
    return plant.paint([reach](const Vertex& vertex) {
        const float out = glm::length(Vec2{vertex.position.x, vertex.position.z}) / reach;
        return blend(rgb(0x6FB88A), rgb(0xF29AA6), smooth_step(0.45f, 0.95f, out));
    });
}

/// A terracotta pot with a succulent in it.
void add_plant(Object& parent, Vec3 at) {
    constexpr float size = 0.85f;
    Object& pot = parent.add_child("Plant", at).set_local_scale(size);
    const MeshData clay = solids::lathe({{0, 0},
                                         {1.15f, 0},
                                         {1.25f, 0.1f},
                                         {1.5f, 1.7f},
                                         {1.75f, 1.75f},
                                         {1.78f, 2.3f},
                                         {1.6f, 2.35f},
                                         {1.5f, 2.1f},
                                         {0, 2.05f}},
                                        36)
                              .occlude_base(0.3f);
    add_model(pot, "Pot", clay, prop(materials::satin(rgb(0xE58B6C))));
    add_model(pot, "Soil", solids::cylinder(1.5f, 0.1f, 0.05f, 28).paint(rgb(0x5A3A2C)),
              prop(materials::matte()), {0, 2.0f, 0});
    add_model(pot, "Succulent", succulent(), prop(materials::satin()), {0, 2.15f, 0});
    pot.add<ContactShadow>(2.4f * size, Plane{axis::up, {0, parent.position().y, 0}});
}

}  // namespace

void add_table(Object& root, Vec2 board_size, float table_height, const TableLook& look) {
    const Vec2 reach = board_size + 2.0f * board::frame_width;
    add_light(
        root,
        {.towards = board::towards_light, .reach = glm::length(reach) * 0.75f, .shadow_softness = 0.03f});
    Object& table = root.add_child("Table", {0, table_height, 0});
    // The lamp's pool is painted into the planks, and soft shadows stand in for cast ones: shading
    // the table for shadows took a fifth of each frame on a CPU renderer.
    add_model(table, "Planks", planks(look.paint), materials::unlit({}, grain("table", rgb(0xD8D0CA), 128)));
    add_board_shadow(table, reach, -table_height);

    const Vec2 half = reach / 2.0f;
    add_mug(table, {-half.x + 1, 0, -half.y - 5}, look);
    // Between the hub's counter and its sound button. A squat screen has no room above the board,
    // where it would only peek out from under the hub.
    constexpr float room_for_plant = 1.6f;
    if (screen().height() / screen().width() > room_for_plant) add_plant(table, {4.3f, 0, half.y + 5.5f});
    // The bottom right stays clear for the maze's control button.
    add_pencil(table, {-0.5f, 0, -half.y - 4.2f}, -10, look);
    const MaterialPtr steel = prop(polished_steel());
    for (const Vec3 spot : {Vec3{2.2f, 0, -half.y - 1.5f}, Vec3{3.8f, 0, -half.y - 2.1f}}) {
        Object& spare =
            add_model(table, "SpareBall", solids::sphere(0.75f, 32), steel, spot + Vec3{0, 0.75f, 0});
        spare.add<ContactShadow>(0.95f, Plane{axis::up, {0, table_height, 0}});
        spare.add<Glint>(0.75f, board::towards_light);
    }
}

}  // namespace games::labyrinth
