#include "games/boardpuzzles/twistycube/room.hpp"

#include "games/common/view.hpp"

namespace games::twistycube {
namespace {

/// The window sits to the left of the cube, the shelf to its right, both above the desk's far edge.
constexpr Vec2 window_centre{-3.6f, 4.6f}, window_size{6.4f, 7.6f};
constexpr float frame_width = 0.42f, frame_depth = 0.5f, mullion = 0.26f;
constexpr Vec2 shelf_centre{3.3f, 3.15f};
constexpr float shelf_length = 4.8f, shelf_depth = 1.5f, shelf_thickness = 0.28f;

constexpr Colour wall_low = rgb(0xFCE4EA), wall_high = rgb(0xE4E6FF);
constexpr Colour frame_paint = rgb(0xFFFCF6);

/// The studio wall, beyond the reach of the shadows: warm at the desk, cool above, lit round the window and a
/// little darker at the top.
MeshData wall_mesh(const RoomDef& room) {
    constexpr Vec2 size{60, 34};
    MeshData wall = solids::wall(size, {16, 14}).move({0, size.y / 2, 0});
    const Vec2 glow_centre = window_centre - Vec2{0, room.floor};
    wall.paint([&](const Vertex& vertex) {
            const Vec2 at{vertex.position.x, vertex.position.y};
            const Colour base = blend(wall_low, wall_high, smooth_step(0.0f, 10.0f, at.y));
            const float daylight =
                1 - smooth_step(2.0f, 11.0f, glm::length((at - glow_centre) * Vec2{0.8f, 1}));
            const float dusk = smooth_step(9.0f, 20.0f, at.y) * 0.12f;
            return blend(base, rgb(0xFFF6EC), daylight * 0.7f).deeper(dusk);
        })
        .occlude([](const Vertex& vertex) {
            return blend(0.84f, 1.0f, smooth_step(0.0f, 5.0f, vertex.position.y));
        });
    return wall.move({0, room.floor - 0.1f, room.wall});
}

/// What shows through the panes: a pale morning sky over soft green hills, unlit, so it reads as daylight.
/// The nearest layers come first, so that the depth test spares the farther ones what they hide.
MeshData window_view() {
    constexpr int layers = 3;
    const Vec2 size = window_size - Vec2{frame_width};
    std::array<MeshData, layers + 1> by_depth;
    const MeshData sky = solids::wall(size, {1, 16}).paint([&](const Vertex& vertex) {
        const float up = vertex.uv.y;
        return blend(blend(rgb(0xFFE9D6), rgb(0xCFE6FF), smooth_step(0.1f, 0.55f, up)), rgb(0x9CCBFA),
                     smooth_step(0.55f, 1.0f, up));
    });
    const auto layer = [&](const Outline& shape, Colour colour, int depth) {
        by_depth[depth].append(
            solids::flat(shape).paint(colour).move({0, 0, -0.04f * static_cast<float>(depth)}));
    };
    const float floor_y = -size.y / 2;
    const auto hill = [&](float left, float right, float top, float wave, float phase) {
        Outline outline{{right, floor_y}, {left, floor_y}};
        for (int i = 0; i <= 24; ++i) {
            const float x = blend(left, right, static_cast<float>(i) / 24);
            outline.push_back({x, floor_y + top + wave * std::sin(x * 0.9f + phase)});
        }
        return anticlockwise(outline);
    };
    const float half = size.x / 2;
    layer(hill(-half, half, 2.4f, 0.45f, 0.4f), rgb(0xB8E6C4), 1);
    layer(hill(-half, half, 1.3f, 0.35f, 2.6f), rgb(0x86D69C), 2);
    // Little round trees along the far hill, and two clouds.
    for (const auto& [x, radius] :
         {std::pair{-1.95f, 0.3f}, {-1.55f, 0.22f}, {1.35f, 0.26f}, {1.7f, 0.19f}}) {
        const float ground = floor_y + 2.4f + 0.45f * std::sin(x * 0.9f + 0.4f) - 0.1f;
        layer(transformed(rounded_outline({0.07f, radius * 1.6f}, 0.03f, 2), {1, 1},
                          {x, ground + radius * 0.8f}),
              rgb(0x9C7A66), 2);
        layer(transformed(circle_outline(radius, 20), {1, 1.2f}, {x, ground + radius * 1.9f}), rgb(0x6CC98A),
              3);
    }
    const auto cloud = [&](Vec2 centre, float scale) {
        return resample(
            trace_outline(
                Rect::around(centre, {3.2f * scale, 1.6f * scale}), 0.05f,
                [&](Vec2 p) {
                    const Vec2 q = (p - centre) / scale;
                    return std::min({glm::length(q - Vec2{-0.6f, 0}) - 0.42f,
                                     glm::length(q - Vec2{0.1f, 0.22f}) - 0.55f,
                                     glm::length(q - Vec2{0.75f, 0}) - 0.38f,
                                     std::abs(q.y + 0.1f) < 0.3f && std::abs(q.x) < 1.0f ? -0.05f : 1.0f}) *
                           scale;
                }),
            0.08f);
    };
    layer(cloud({-1.1f, 2.3f}, 0.9f), rgb(0xFFFFFF), 1);
    layer(cloud({1.4f, 1.1f}, 0.6f), rgb(0xFDF8FF), 1);
    MeshData view;
    for (int depth = layers; depth > 0; --depth) view.append(by_depth[depth]);
    return view.append(sky);
}

/// A painted wooden frame with four panes, its sill, and a curtain rod above it.
MeshData window_frame() {
    const float pane_w = (window_size.x - 2 * frame_width - mullion) / 2;
    const float pane_h = (window_size.y - 2 * frame_width - mullion) / 2;
    std::vector<Outline> panes;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            panes.push_back(transformed(rounded_outline({pane_w, pane_h}, 0.16f), {1, 1},
                                        {x * (pane_w + mullion) / 2, y * (pane_h + mullion) / 2}));
    MeshData frame = solids::extrude(rounded_outline(window_size, 0.36f),
                                     {.depth = frame_depth, .bevel = 0.1f, .bevel_steps = 2, .holes = panes})
                         .paint(frame_paint);
    frame.append(solids::rounded_box({window_size.x + 1.0f, 0.3f, 1.1f}, 0.12f, 3)
                     .paint(frame_paint)
                     .move({0, -window_size.y / 2 - 0.1f, -0.4f}));
    const float rod_length = window_size.x + 3.4f, rod_y = window_size.y / 2 + 0.6f;
    frame.append(solids::cylinder(0.09f, rod_length, 0, 12).turn(Vec3{0, 0, 90}).move({0, rod_y, -0.7f}));
    for (const float side : {-1.0f, 1.0f})
        frame.append(solids::sphere(0.2f, 14).move({side * rod_length / 2, rod_y, -0.7f}));
    return frame;
}

/// A linen curtain gathered at one side of the window: soft folds, lighter on their crests.
MeshData curtain(float side) {
    constexpr int folds = 5;
    constexpr float width = 1.9f, height = 9.4f, depth = 0.26f;
    MeshData cloth = solids::surface({folds * 6, 6}, [&](Vec2 at) {
        // Gathered a little towards the bottom, where it hangs loose.
        const float x = (at.x - 0.5f) * width * blend(0.85f, 1.0f, at.y);
        const float z = -depth * (1 + std::cos(at.x * folds * tau)) / 2;
        return Vec3{x, (at.y - 1) * height, z};
    });
    cloth.paint([&](const Vertex& vertex) {
        const float crest = (1 + std::cos(vertex.uv.x * folds * tau)) / 2;
        return blend(rgb(0xEAAFA9), rgb(0xFAE0D8), crest * 0.7f + 0.3f * vertex.uv.y);
    });
    const float x = side * (window_size.x / 2 + 0.55f);
    return cloth.move({x, window_size.y / 2 + 0.55f, -0.85f});
}

/// A potted fern, a row of books, and a small twisty cube of four pieces to a side.
void add_shelf_things(MeshData& gloss) {
    const Vec3 top{0, shelf_thickness / 2, 0};
    const std::vector<Vec2> pot = smooth_path<Vec2>(
        {{0, 0}, {0.45f, 0}, {0.6f, 0.9f}, {0.68f, 1.0f}, {0.6f, 1.06f}, {0.52f, 0.96f}, {0, 0.96f}}, 3);
    const Vec3 pot_at = top + Vec3{-1.9f, 0, 0};
    gloss.append(solids::lathe(pot, 24).occlude_base(0.3f).paint(rgb(0xFF9E7A)).move(pot_at));
    for (int i = 0; i < 9; ++i) {
        const float around = static_cast<float>(i) * 40, lean = 35 + static_cast<float>(i % 3) * 14;
        const Colour leaf = blend(palette::mint, rgb(0x2FA864), static_cast<float>(i % 3) / 2);
        gloss.append(solids::sphere(0.5f, 8)
                         .scale({0.26f, 1, 0.08f})
                         .move({0, 0.55f, 0})
                         .turn(Vec3{0, around, lean})
                         .paint(leaf)
                         .move(pot_at + Vec3{0, 0.9f, 0}));
    }
    for (int i = 0; const auto& [colour, height] : {std::pair{palette::violet, 1.35f},
                                                    {palette::sky, 1.15f},
                                                    {palette::sun, 1.45f},
                                                    {palette::coral, 1.25f}}) {
        const float x = -0.55f + 0.34f * static_cast<float>(i++);
        gloss.append(solids::rounded_box({0.3f, height, 1.05f}, 0.06f, 1)
                         .paint(colour)
                         .append(solids::rounded_box({0.32f, 0.08f, 1.07f}, 0.02f, 1)
                                     .paint(colour.lighter(0.5f))
                                     .move({0, height * 0.3f, 0}))
                         .move(top + Vec3{x, height / 2, 0.1f}));
    }
    // The little cube: a dark body with a face of each of three colours turned to the room.
    constexpr float body = 0.9f, sticker = 0.36f;
    MeshData little = solids::rounded_box(Vec3{body}, 0.12f, 2).paint(rgb(0x33355E));
    for (const auto& [normal, colour] : {std::pair{-axis::forward, palette::coral},
                                         {axis::up, palette::sun},
                                         {-axis::right, palette::sky}}) {
        const Quat facing = rotation_between(axis::forward, -normal);
        for (const float a : {-1.0f, 1.0f})
            for (const float b : {-1.0f, 1.0f})
                little.append(solids::flat(rounded_outline(Vec2{sticker}, 0.06f, 3))
                                  .paint(colour)
                                  .move({a * 0.21f, b * 0.21f, -body / 2 - 0.01f})
                                  .turn(facing));
    }
    gloss.append(little.turn(Vec3{0, 30, 0}).move(top + Vec3{1.85f, body / 2, 0}));
}

/// A string of paper flags across the wall, from the curtain rod's end. It hangs from above the top of the
/// squarer screens, so they show it cut, as a room is, and tall ones show all of it.
MeshData bunting() {
    constexpr Vec2 from{1.4f, 8.3f}, to{7.0f, 8.1f};
    constexpr float sag = 1.2f;
    constexpr int flags = 9;
    const auto point = [&](float t) {
        const Vec2 at = blend(from, to, t);
        return Vec3{at.x, at.y - sag * 4 * t * (1 - t), -0.3f};
    };
    std::vector<Vec3> string;
    for (int i = 0; i <= 24; ++i) string.push_back(point(static_cast<float>(i) / 24));
    MeshData line = solids::tube(string, 0.03f, 6).paint(rgb(0xFFF2E2));
    const Outline flag = round_corners({{-0.26f, 0}, {0, -0.6f}, {0.26f, 0}}, 0.06f, 3);
    for (int i = 0; i < flags; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / flags;
        const float slope =
            glm::degrees(std::atan2(point(t + 0.01f).y - point(t - 0.01f).y, 0.02f * (to.x - from.x)));
        line.append(solids::flat(flag)
                        .paint(palette::rainbow[i % std::size(palette::rainbow)].lighter(0.12f))
                        .turn(Vec3{0, 0, slope})
                        .move(point(t) + Vec3{0, 0, 0.02f}));
    }
    return line;
}

void add_shelf(Object& root, const RoomDef& room, MeshData& gloss) {
    const Vec3 centre{shelf_centre.x, room.floor + shelf_centre.y, room.wall - shelf_depth / 2};
    MeshData board = solids::rounded_box({shelf_length, shelf_thickness, shelf_depth}, 0.1f, 3).map_box(3);
    MaterialPtr wood = materials::satin(rgb(0xE8B584), textures::wood());
    wood->casts_shadow = false;
    wood->takes_shadow = false;
    add_model(root, "Shelf", std::move(board), std::move(wood), centre);
    MeshData things;
    add_shelf_things(things);
    for (const float x : {-1.9f, 1.9f})
        things.append(
            solids::rounded_box({0.2f, 0.9f, 0.9f}, 0.08f, 2).paint(frame_paint).move({x, -0.55f, 0.2f}));
    gloss.append(things.move(centre));
    gloss.append(bunting().move({0, room.floor, room.wall}));
}

}  // namespace

void add_room(Object& root, const RoomDef& room, MeshData& painted) {
    // The unlit and matte things are drawn after the rest in the order they come, so the nearest come first.
    const Vec3 window_at{window_centre.x, room.floor + window_centre.y, room.wall};
    painted.append(curtain(-1).append(curtain(1)).move(window_at));
    add_model(root, "WindowView", window_view(), materials::unlit(), window_at + Vec3{0, 0, -0.05f});
    painted.append(wall_mesh(room));

    // All of it stands beyond the reach of the cube's shadow, so it neither casts nor takes one: the
    // shadow map's taps cost a twentieth of the frame here.
    MeshData gloss = window_frame().move(window_at + Vec3{0, 0, -frame_depth / 2});
    add_shelf(root, room, gloss);
    MaterialPtr satin = materials::satin();
    satin->casts_shadow = false;
    satin->takes_shadow = false;
    add_model(root, "Room", std::move(gloss), std::move(satin));
}

}  // namespace games::twistycube
