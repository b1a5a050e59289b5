#include "games/ballgames/labyrinth/setting.hpp"

#include "games/ballgames/labyrinth/board.hpp"
#include "games/ballgames/labyrinth/shine.hpp"
#include "games/common/desk_props.hpp"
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

/// A glazed mug of cocoa.
void add_mug(Object& parent, Vec3 at, const TableLook& look) {
    constexpr float height = 4.3f;
    Object& mug = add_model(parent, "Mug", mug_mesh(look.glaze, rgb(0x4A2414)).scale(height),
                            prop(materials::gloss()), at)
                      .set_local_euler({0, -30, 0});
    mug.add<ContactShadow>(2.6f, Plane{axis::up, {0, parent.position().y, 0}});
}

/// A lacquered pencil, lying along x with its point at +x, and its soft shadow.
void add_pencil(Object& parent, Vec3 at, float yaw, const TableLook& look) {
    constexpr float length = 10;
    Object& pencil =
        add_model(parent, "Pencil", pencil_mesh(look.pencil).scale(length), prop(materials::gloss()), at)
            .set_local_euler({0, yaw, 0});
    add_sprite(pencil, "Shadow",
               {.sprite = sprites::rounded_shadow(),
                .size = {length + 3.4f, 2.2f},
                .colour = rgb(0x1E3050, 0.3f),
                .border = 1.1f},
               {0.4f, 0.02f, -0.35f})
        .object()
        .set_local_euler({90, 0, 0});
}

/// A terracotta pot with a succulent in it.
void add_plant(Object& parent, Vec3 at) {
    constexpr float height = 2.0f;
    Object& pot =
        add_model(parent, "Plant", potted_succulent_mesh().scale(height), prop(materials::satin()), at);
    pot.add<ContactShadow>(2.0f, Plane{axis::up, {0, parent.position().y, 0}});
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
