#include "games/boardpuzzles/twistycube/desk.hpp"

#include "games/boardpuzzles/twistycube/room.hpp"
#include "games/common/desk_props.hpp"
#include "games/common/view.hpp"

namespace games::twistycube {
namespace {

constexpr float stand_height = 0.62f;
constexpr float desk_top = stand_top - stand_height;
constexpr float desk_thickness = 0.8f;
/// The desk's far edge shows above the cube, against the studio wall.
constexpr Vec2 desk_size{34, 26};
constexpr float desk_far_edge = 12.5f;
constexpr Vec2 mat_centre{0, -4}, mat_size{6.6f, 14};
constexpr float mat_thickness = 0.04f;
constexpr Vec3 mug_place{2.7f, 0, -2.5f}, notes_place{-2.75f, 0, -2.6f};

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

/// A pencil standing on the origin, its point up.
MeshData standing_pencil(Colour colour) {
    constexpr float length = 3.0f;
    return pencil_mesh(colour).scale(length).move({length / 2, 0, 0}).turn(Vec3{0, 0, 90});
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
        gloss.append(standing_pencil(colour).turn(lean).move(place + Vec3{0, 0.3f, 0}));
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

/// A mug of cocoa with two marshmallows, in front of the stand on the right. Tall screens show it.
void add_mug(MeshData& gloss) {
    constexpr float height = 1.32f, width = 1.15f;
    MeshData mug = mug_mesh(palette::sky.lighter(0.25f)).scale({height * width, height, height * width});
    for (const auto& [at, turn] :
         {std::pair{Vec3{-0.18f, 1.14f, 0.1f}, 20.0f}, {Vec3{0.2f, 1.15f, -0.14f}, -35.0f}})
        mug.append(
            solids::rounded_box(Vec3{0.26f}, 0.08f, 2).paint(rgb(0xFFF4F0)).turn(Vec3{10, turn, 6}).move(at));
    gloss.append(
        mug.scale(0.85f).turn(Vec3{0, 150, 0}).move(mug_place + Vec3{0, desk_top + mat_thickness, 0}));
}

/// A pad of sticky notes and a pencil lying on it, in front of the stand on the left.
void add_notes(MeshData& gloss, MeshData& pages) {
    const Vec3 place = notes_place + Vec3{0, desk_top + mat_thickness, 0};
    pages.append(solids::rounded_box({1.5f, 0.22f, 1.5f}, 0.04f, 2)
                     .move({0, 0.11f, 0})
                     .turn(Vec3{0, 18, 0})
                     .move(place));
    gloss.append(solids::rounded_box({1.52f, 0.04f, 1.52f}, 0.02f, 1)
                     .paint(palette::sun.lighter(0.35f))
                     .move({0, 0.24f, 0})
                     .turn(Vec3{0, 18, 0})
                     .move(place));
    gloss.append(pencil_mesh(palette::violet)
                     .scale(1.65f)
                     .move({0.2f, 0.26f, 0.1f})
                     .turn(Vec3{0, -24, 0})
                     .move(place));
}

/// A soft cutting mat beneath the stand, ruled in squares: it calms the grain where the eye rests. Lighter
/// towards the window, with a bolder rule every fifth square.
MeshData mat_mesh() {
    constexpr Colour mat = rgb(0xB4DED6), rule = rgb(0xD9F1EC);
    // The rules first and the pad's body last, so that the depth test spares what lies beneath.
    MeshData pad;
    const auto line = [&](Vec2 centre, Vec2 size) {
        pad.append(solids::ground(size).paint(rule).move({centre.x, mat_thickness / 2 + 0.006f, centre.y}));
    };
    constexpr float inset = 0.3f, fine = 0.03f, bold = 0.06f;
    const Vec2 inner = mat_size - Vec2{2 * inset};
    for (const float side : {-1.0f, 1.0f}) {
        line({side * inner.x / 2, 0}, {bold, inner.y + bold});
        line({0, side * inner.y / 2}, {inner.x + bold, bold});
    }
    for (int i = 1; static_cast<float>(i) < inner.x; ++i)
        line({-inner.x / 2 + static_cast<float>(i), 0}, {i % 5 == 0 ? bold : fine, inner.y});
    for (int i = 1; static_cast<float>(i) < inner.y; ++i)
        line({0, inner.y / 2 - static_cast<float>(i)}, {inner.x, i % 5 == 0 ? bold : fine});
    pad.append(solids::ground(mat_size - Vec2{0.04f}, {8, 16})
                   .paint([&](const Vertex& vertex) {
                       const float back = smooth_step(-mat_size.y / 2, mat_size.y / 2, vertex.position.z);
                       return blend(mat.deeper(0.06f), mat.lighter(0.12f), back);
                   })
                   .move({0, mat_thickness / 2 + 0.002f, 0}));
    pad.append(
        solids::rounded_box({mat_size.x, mat_thickness, mat_size.y}, 0.02f, 2).paint(mat.deeper(0.15f)));
    return pad.move({mat_centre.x, desk_top + mat_thickness / 2, mat_centre.y});
}

/// The props share two meshes, so that they cost two draws.
void add_props(Object& root) {
    MeshData gloss, pages;
    add_books(gloss, pages);
    add_pencil_pot(gloss);
    add_timer(gloss);
    add_mug(gloss);
    add_notes(gloss, pages);
    // They stand away from the floating cube, whose shadow is the only one that reads.
    MaterialPtr glaze = materials::gloss();
    glaze->takes_shadow = false;
    add_model(root, "Props", std::move(gloss), std::move(glaze));
    add_model(root, "Pages", std::move(pages),
              make_material({.colour = rgb(0xFFF8EC), .roughness = 0.6f, .texture = textures::paper()}));
}

}  // namespace

void add_desk(Object& root) {
    // The matte things are drawn after the lit ones in the order they come: the mat before the desk it hides,
    // and before the room's wall.
    MeshData painted = mat_mesh();
    add_room(root, {.floor = desk_top, .wall = desk_far_edge + 0.3f}, painted);
    MaterialPtr paint = materials::matte();
    paint->takes_shadow = false;
    add_model(root, "Scenery", std::move(painted), std::move(paint));
    const Vec3 centre{0, desk_top - desk_thickness / 2, desk_far_edge - desk_size.y / 2};
    // The grain runs away from the player, as on a desk seen from its chair.
    // The desk fills most of the screen, so it takes no shadow map: soft blots ground what stands on it.
    MaterialPtr wood = materials::matte(rgb(0xF4D3AE), textures::wood());
    wood->takes_shadow = false;
    add_model(
        root, "Desk",
        solids::rounded_box({desk_size.y, desk_thickness, desk_size.x}, 0.3f, 4).map_box(7).turn({0, 90, 0}),
        std::move(wood), centre);
    add_stand(root);
    add_props(root);
    // Soft blots ground what stands on the mat, and what stands on the bare desk.
    for (const auto& [floor, shadows] :
         {std::pair{desk_top + mat_thickness,
                    std::vector<std::tuple<const char*, Vec3, float>>{{"StandShadow", {0.3f, 0, 0.3f}, 3.3f},
                                                                      {"MugShadow", mug_place, 0.95f},
                                                                      {"NotesShadow", notes_place, 1.2f}}},
          {desk_top,
           {{"BooksShadow", {-3.2f, 0, 9.8f}, 3.0f},
            {"PotShadow", {3.3f, 0, 10.0f}, 1.7f},
            {"StopwatchShadow", {-4.2f, 0, 2.7f}, 1.4f}}}}) {
        const Plane plane{axis::up, {0, floor, 0}};
        for (const auto& [name, place, radius] : shadows)
            root.add_child(name, place + Vec3{0, floor + 0.01f, 0}).add<ContactShadow>(radius, plane);
    }
}

}  // namespace games::twistycube
