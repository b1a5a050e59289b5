/*
 * Builds the room, the framed canvas, the painter's things and the stand around the plane where
 * paint lands. The code here gives colliders to the wall and the floor, and their tags are what
 * BallManager tests: "wall" makes a splash, "ground" just ends the ball. The rest is scenery, with
 * small objects merged into a few meshes that carry their colours as paint, so that one material
 * serves many of them. Positions depend on the shared constants for the wall plane, the canvas and
 * the stand.
 */
#include "games/presstoys/paintball/studio.hpp"

namespace games::paintball {
namespace {

constexpr Colour pine = rgb(0xFFCB8A), steel = rgb(0xF0F4FF);

MaterialPtr tiled_matte(std::string_view picture, Vec2 tiles) {
    // The texture has to repeat, because a scale above 1 reads beyond its edge.
    MaterialPtr material = materials::matte({}, load_texture(picture, {.repeats = true}));
    material->texture_scale = tiles;
    return material;
}

MaterialPtr varnished_pine() {
    return make_material({.colour = pine, .roughness = 0.28f, .softness = 1, .texture = textures::wood()});
}

void add_room(Object& root) {
    Object& wall = root.add_child("Wall");
    wall.tag = "wall";
    // The box is 4 deep and its centre lies 2 behind wall_front, so its front face is exactly in
    // the plane of the paint: -0.3 + 2 - 2 = -0.3. The depth also gives a fast ball something to
    // hit beyond the surface.
    wall.add<Collider>({.shape = shape::Box{{60, 60, 4}}, .centre = {0, 20, wall_front + 2}});
    MaterialPtr bricks = tiled_matte("paintball/bricks", {4, 4});
    bricks->takes_shadow = false;
    add_model(wall, "Bricks", solids::wall({14, 14}), bricks, {0, 7, 0});

    Object& floor = root.add_child("Floor");
    floor.tag = "ground";
    // A trigger, so a ball is reported and not bounced. Its top is at -2.3 + 2 = -0.3, a little
    // under the cloth at 0, so the ball sinks slightly into the cloth before it goes.
    floor.add<Collider>({.shape = shape::Box{{80, 4, 80}}, .centre = {0, -2.3f, 0}, .is_trigger = true});
    // The cloth is 12 deep and cut into 12 rows, so its vertices lie at whole numbers from -6 to
    // 6. The test for 5.9 catches the last row, at the foot of the wall, and the shade fades out
    // over one unit. With fewer rows the shade would spread further.
    add_model(floor, "Cloth", solids::ground({14, 12}, {1, 12}).occlude([](const Vertex& vertex) {
        return vertex.position.z > 5.9f ? 0.82f : 1.0f;
    }),
              tiled_matte("paintball/cloth", {2, 1.5f}), {0, 0, -6});
}

void add_picture_frame(Object& root) {
    constexpr float moulding = 0.3f;
    Object& picture = root.add_child("Picture", {0, canvas_height, 0});
    // The layers step towards the camera, which looks along +z: bricks at 0, this shadow at -0.02,
    // the linen at -0.08. Equal depths would leave their order open.
    add_sprite(picture, "Shadow",
               {.sprite = sprites::rounded_shadow(),
                .size = canvas_size + 1.3f,
                .order = -10,
                .colour = rgb(0x2F5AA0, 0.55f),
                .border = 0.7f},
               {0.14f, -0.2f, -0.02f});
    MaterialPtr linen = materials::unlit(rgb(0xFFFDF8), load_texture("paintball/linen"));
    add_model(picture, "Canvas", solids::wall(canvas_size), linen, {0, 0, -0.08f});

    // The moulding is shifted by 0.3 / 2 - 0.05 = 0.1, so it spans -0.05 to 0.25 across the edge
    // of the canvas and overlaps the linen a little. In depth it reaches from 0 to -0.28, just
    // short of wall_front at -0.3, so paint also lies in front of the frame.
    Outline profile =
        transformed(rounded_outline({moulding, 0.28f}, 0.11f, 4), {1, 1}, {moulding / 2 - 0.05f, -0.14f});
    // Repeating the first point closes the section; otherwise the sweep would have no face between
    // its last and first points.
    profile.push_back(profile.front());
    add_model(picture, "Frame", solids::sweep(rounded_outline(canvas_size, 0.12f, 4), profile).map_box(5),
              varnished_pine());
}

/// An open tin, brimming over.
MeshData paint_tin(Colour colour) {
    constexpr float radius = 0.5f, height = 0.95f;
    MeshData tin = solids::cylinder(radius, height, 0.04f, 24).move({0, height / 2, 0}).paint(steel);
    // The label is 0.012 wider than the tin, so the two surfaces do not coincide and flicker.
    tin.append(
        solids::cylinder(radius + 0.012f, 0.5f, 0.01f, 24).move({0, 0.4f, 0}).paint(colour.lighter(0.55f)));
    tin.append(solids::torus(radius, 0.045f, 24, 6).move({0, height, 0}).paint(steel));
    // A sphere squashed to 0.16 of its height makes a low dome of paint, 0.08 above the brim.
    tin.append(solids::sphere(radius, 20).scale({1, 0.16f, 1}).move({0, height, 0}).paint(colour));
    // In each pair x is an angle in degrees and y the length of the run. The angles lie around
    // -90, which is the side that faces the camera.
    for (const Vec2 run : {Vec2{-118, 0.3f}, Vec2{-100, 0.55f}, Vec2{-82, 0.22f}, Vec2{-58, 0.38f}}) {
        const Vec2 side = direction_at(run.x) * (radius - 0.015f);
        tin.append(solids::capsule(0.085f, run.y + 0.12f, 8)
                       .move({side.x, height + 0.02f - run.y / 2, side.y})
                       .paint(colour));
    }
    return tin.occlude_base(0.25f);
}

/// Its bristles are at the top.
MeshData brush(Colour handle, Colour paint) {
    MeshData brush =
        solids::tube(
            {{0, 0, 0}, {0, 0.7f, 0}, {0, 1.3f, 0}}, [](float t) { return 0.035f + 0.035f * t; }, 8)
            .paint(handle);
    // The metal band reaches from 1.26 to 1.5 and so hides both the end of the handle at 1.3 and
    // the start of the bristles at 1.48.
    brush.append(solids::cylinder(0.075f, 0.24f, 0.01f, 10).move({0, 1.38f, 0}).paint(steel));
    return brush.append(
        solids::lathe({{0.06f, 1.48f}, {0.11f, 1.6f}, {0.09f, 1.72f}, {0, 1.92f}}, 10).paint(paint));
}

MeshData brush_pot() {
    // The profile climbs the outside, crosses the lip and comes back down inside to 0.5, so the
    // pot looks hollow from above although it has no inner floor.
    MeshData pot = solids::lathe({{0, 0},
                                  {0.3f, 0},
                                  {0.4f, 0.12f},
                                  {0.44f, 0.45f},
                                  {0.36f, 0.85f},
                                  {0.38f, 0.92f},
                                  {0.32f, 0.92f},
                                  {0.3f, 0.5f}},
                                 20)
                       .paint(rgb(0xFFF6EA))
                       .occlude_base(0.25f);
    // The brushes are turned about their lower ends at the origin, so they cross at the bottom of
    // the pot and fan out at the top.
    pot.append(brush(palette::coral, palette::sky).turn(Vec3{0, 0, 14}));
    pot.append(brush(palette::violet, palette::sun).scale(1.1f).turn(Vec3{8, 0, -1}));
    return pot.append(brush(palette::orange, palette::mint).scale(0.92f).turn(Vec3{-6, 0, -15}));
}

void add_painters_things(Object& root) {
    MeshData things =
        solids::rounded_box({14, 0.5f, 0.2f}, 0.06f).move({0, 0.22f, -0.05f}).paint(rgb(0xFFF6EA));
    things.append(paint_tin(palette::coral).move({-2.65f, 0, -1.3f}));
    things.append(paint_tin(palette::sun).scale(0.78f).move({-1.8f, 0, -2.3f}));
    things.append(paint_tin(palette::violet).scale(0.66f).move({-2.45f, 0, -3.4f}));
    things.append(paint_tin(palette::mint).scale(0.8f).move({1.75f, 0, -2.1f}));
    things.append(brush_pot().move({2.7f, 0, -1.3f}));
    things.append(
        brush(palette::sky, palette::coral).scale(0.85f).turn(Vec3{90, 58, 0}).move({-2.9f, 0.08f, -4.9f}));
    add_model(root, "Things", std::move(things), make_material({.roughness = 0.18f, .softness = 1}));
}

/// A stool with a painter's palette on it, and a cup for the ball.
void add_stand(Object& root) {
    constexpr float seat = -0.2f;
    // The stand's origin is where the ball rests, so heights below are measured from there and the
    // floor is at -stand_top.y.
    Object& stand = root.add_child("Stand", stand_top);
    MeshData stool = solids::cylinder(0.95f, 0.18f, 0.08f, 40).move({0, seat, 0});
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec2 out = direction_at(angle);
        // Each leg slopes from 0.6 out under the seat to 0.9 out on the floor.
        stool.append(solids::tube(
            {{out.x * 0.6f, seat - 0.05f, out.y * 0.6f}, {out.x * 0.9f, -stand_top.y, out.y * 0.9f}},
            0.085f));
    }
    // At this height the legs are about 0.73 out, so a ring of radius 0.76 runs through them.
    stool.append(solids::torus(0.76f, 0.05f, 32, 8).move({0, -1.05f, 0}));
    add_model(stand, "Stool", std::move(stool.map_box(2.5f)), varnished_pine());

    MeshData dabs = solids::torus(0.27f, 0.075f, 28, 10).move({0, -0.02f, 0}).paint(rgb(0xFFF6EA));
    // The dabs follow the palette around the seat in steps of 42 degrees: 165, 207, 249 and so on.
    for (float angle = 165; const Colour colour : palette::rainbow) {
        const Vec2 place = direction_at(angle) * 0.68f;
        dabs.append(solids::sphere(0.14f, 14)
                        .scale({1, 0.5f, 1})
                        .move({place.x, seat + 0.1f, place.y})
                        .paint(colour));
        angle += 42;
    }
    add_model(stand, "Dabs", std::move(dabs), materials::gloss());
}

}  // namespace

void add_studio(Object& root) {
    add_room(root);
    add_picture_frame(root);
    add_painters_things(root);
    add_stand(root);
}

}  // namespace games::paintball
