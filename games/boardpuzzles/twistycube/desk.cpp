#include "games/boardpuzzles/twistycube/desk.hpp"

#include "games/common/view.hpp"

namespace games::twistycube {
namespace {

constexpr float stand_height = 0.62f;
constexpr float desk_top = stand_top - stand_height;
constexpr float desk_thickness = 0.8f;
/// The desk's far edge shows above the cube, against the studio wall.
constexpr Vec2 desk_size{34, 26};
constexpr float desk_far_edge = 12.5f;

/// The studio wall behind the desk: warm at the desk, cool above, and a little darker where they meet.
void add_wall(Object& root) {
    constexpr Vec2 size{60, 30};
    constexpr Colour low = rgb(0xFCE4EA), high = rgb(0xE2E8FF);
    MeshData wall = solids::wall(size, {1, 30}).move({0, size.y / 2, 0});
    wall.paint([&](const Vertex& vertex) {
            return blend(low, high, smooth_step(0.0f, 9.0f, vertex.position.y));
        })
        .occlude([](const Vertex& vertex) {
            return blend(0.84f, 1.0f, smooth_step(0.0f, 7.0f, vertex.position.y));
        });
    // Beyond the reach of the shadows, so it takes none: their edge would cross it.
    MaterialPtr paint = materials::matte();
    paint->takes_shadow = false;
    add_model(root, "Wall", std::move(wall), std::move(paint), {0, desk_top - 0.1f, desk_far_edge + 0.3f});
}

void add_stand(Object& root) {
    // A turned wooden foot with a soft felt pad, which the floating cube's shadow falls on.
    const std::vector<Vec2> foot = smooth_path<Vec2>({{0, 0},
                                                      {2.2f, 0},
                                                      {2.42f, 0.06f},
                                                      {2.5f, 0.22f},
                                                      {2.38f, 0.4f},
                                                      {2.28f, 0.46f},
                                                      {2.1f, 0.48f},
                                                      {0, 0.48f}},
                                                     4);
    add_model(root, "Stand", solids::lathe(foot, 72).occlude_base(0.25f),
              materials::satin(rgb(0xE0A874), textures::wood()), {0, desk_top, 0});
    const std::vector<Vec2> pad =
        smooth_path<Vec2>({{0, 0}, {2.02f, 0}, {2.08f, 0.07f}, {2.0f, 0.14f}, {0, 0.14f}}, 3);
    add_model(
        root, "Felt", solids::lathe(pad, 72),
        make_material(
            {.colour = rgb(0xA88CF0), .roughness = 0.8f, .softness = 0.6f, .texture = textures::felt()}),
        {0, desk_top + 0.48f, 0});
}

/// Two notebooks, the upper one turned a little: the glossy covers, and the pages that show at the edge.
void add_books(MeshData& gloss, MeshData& pages) {
    const Vec3 place{-3.4f, desk_top + 0.16f, 9.6f};
    for (int i = 0;
         const auto& [cover, turn] : {std::pair{palette::sky, 14.0f}, std::pair{palette::coral, -4.0f}}) {
        const Vec3 at = place + axis::up * (0.34f * static_cast<float>(i++));
        gloss.append(solids::rounded_box({3.0f, 0.3f, 4.0f}, 0.08f, 3)
                         .paint(cover)
                         .append(solids::rounded_box({0.34f, 0.32f, 4.04f}, 0.06f, 2)
                                     .paint(cover.deeper(0.3f))
                                     .move({-1.1f, 0, 0}))
                         .turn(Vec3{0, turn, 0})
                         .move(at));
        pages.append(solids::rounded_box({2.9f, 0.22f, 3.82f}, 0.04f, 2)
                         .move({0.08f, 0, 0})
                         .turn(Vec3{0, turn, 0})
                         .move(at));
    }
}

MeshData pencil_mesh(Colour colour) {
    constexpr float radius = 0.12f, length = 3.0f, tip = 0.42f;
    return solids::cylinder(radius, length, 0.01f, 6)
        .paint(colour)
        .move({0, length / 2, 0})
        .append(solids::lathe({{radius, 0}, {0.035f, tip * 0.8f}, {0, tip}}, 6)
                    .paint(rgb(0xF3D2A8))
                    .move({0, length, 0}));
}

/// A pot of coloured pencils at the back right.
void add_pencil_pot(MeshData& gloss) {
    const Vec3 place{3.1f, desk_top, 9.8f};
    const std::vector<Vec2> pot = smooth_path<Vec2>({{0, 0},
                                                     {0.95f, 0},
                                                     {1.05f, 0.1f},
                                                     {1.08f, 2.1f},
                                                     {0.98f, 2.2f},
                                                     {0.9f, 2.1f},
                                                     {0.88f, 0.3f},
                                                     {0, 0.3f}},
                                                    3);
    gloss.append(solids::lathe(pot, 48).occlude_base(0.3f).paint(palette::mint).move(place));
    for (const auto& [lean, colour] :
         {std::pair{Vec3{-14, 0, 10}, palette::sun}, std::pair{Vec3{10, 40, -6}, palette::coral},
          std::pair{Vec3{6, -30, 16}, palette::violet}})
        gloss.append(pencil_mesh(colour).turn(lean).move(place + Vec3{0, 0.3f, 0}));
}

/// A stopwatch lies face up at the front left, for timing a solve. It shows on squat screens.
void add_timer(MeshData& gloss) {
    MeshData timer = solids::cylinder(0.95f, 0.36f, 0.14f, 40).paint(palette::orange).move({0, 0.18f, 0});
    timer.append(solids::cylinder(0.76f, 0.04f, 0.02f, 40).paint(rgb(0xFFFDF7)).move({0, 0.37f, 0}))
        .append(solids::torus(0.8f, 0.06f, 40, 8).paint(palette::orange.lighter(0.3f)).move({0, 0.38f, 0}))
        .append(solids::cylinder(0.16f, 0.26f, 0.06f, 16)
                    .paint(palette::ink)
                    .turn(Vec3{90, 0, 0})
                    .move({0, 0.18f, 1.05f}))
        .append(solids::rounded_box({0.07f, 0.04f, 0.6f}, 0.02f, 1)
                    .paint(palette::coral)
                    .turn(Vec3{0, 28, 0})
                    .move({0.12f, 0.41f, 0.2f}));
    gloss.append(timer.turn(Vec3{0, -20, 0}).move({-4.3f, desk_top, 2.6f}));
}

/// The props share two meshes, so that they cost two draws.
void add_props(Object& root) {
    MeshData gloss, pages;
    add_books(gloss, pages);
    add_pencil_pot(gloss);
    add_timer(gloss);
    add_model(root, "Props", std::move(gloss), materials::gloss());
    add_model(root, "Pages", std::move(pages),
              make_material({.colour = rgb(0xFFF8EC), .roughness = 0.6f, .texture = textures::paper()}));
}

}  // namespace

void add_desk(Object& root) {
    const Vec3 centre{0, desk_top - desk_thickness / 2, desk_far_edge - desk_size.y / 2};
    // The grain runs away from the player, as on a desk seen from its chair.
    // The desk fills most of the screen, so it takes no shadow map: soft blots ground what stands on it.
    MaterialPtr wood = materials::matte(rgb(0xF4D3AE), textures::wood());
    wood->takes_shadow = false;
    add_model(
        root, "Desk",
        solids::rounded_box({desk_size.y, desk_thickness, desk_size.x}, 0.3f, 4).map_box(11).turn({0, 90, 0}),
        std::move(wood), centre);
    add_wall(root);
    add_stand(root);
    add_props(root);
    const Plane top{axis::up, {0, desk_top, 0}};
    for (const auto& [name, place, radius] : {std::tuple{"StandShadow", Vec3{0.3f, 0, 0.3f}, 3.3f},
                                              {"BooksShadow", Vec3{-3.2f, 0, 9.8f}, 3.0f},
                                              {"PotShadow", Vec3{3.3f, 0, 10.0f}, 1.7f},
                                              {"StopwatchShadow", Vec3{-4.2f, 0, 2.7f}, 1.4f}})
        root.add_child(name, place + Vec3{0, desk_top + 0.01f, 0}).add<ContactShadow>(radius, top);
}

}  // namespace games::twistycube
