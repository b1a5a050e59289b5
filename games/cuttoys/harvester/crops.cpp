/*
 * Makes the plants as small meshes of few sides, and lays them out as fields that can be cut. A
 * field's places are worked out once from its shape, and its template then builds the soil and one
 * object for each place, with a trigger, a tinted model and a waiting animation. All the variety
 * comes from hashes of an index and not from a running random generator, so the same definition
 * gives the same field each time. The plants grow up from y = 0, which the leaning, the shading
 * and the falling all rely on.
 */
#include "games/cuttoys/harvester/crops.hpp"

namespace games::harvester {
namespace {

/// The cut crop falls for a little less than it takes to go.
constexpr float fall_seconds = 0.3f;

/// A slim seed head or spike, as a lathe of few sides.
MeshData spindle(float radius, float length, int sides = 5) {
    // Pointed at both ends and widest at 0.55 of its length.
    return solids::lathe({{0, 0}, {radius * 0.8f, length * 0.2f}, {radius, length * 0.55f}, {0, length}},
                         sides);
}

MeshData stalk(float radius, float length, int sides = 4) {
    return solids::lathe({{radius, 0}, {radius * 0.6f, length}}, sides);
}

/// Turns a part so that it leans `lean` degrees out towards `heading`.
MeshData& lean(MeshData& part, float heading, float lean_degrees) {
    // The turn is about the origin, so a part must have its foot there, and be fully assembled,
    // before it leans. It is changed in place, and the same part is returned.
    return part.turn(Vec3{lean_degrees, heading, 0});
}

/// A long leaf, bent over, as one strip.
MeshData leaf(float length, float width) {
    return solids::surface({4, 1}, [=](Vec2 uv) {
        // The sine draws the width to nothing at both ends. The height climbs, levels off at about
        // 0.86 of the length and dips slightly: a leaf of length 1 peaks near 0.257 and ends at
        // 0.25.
        const float along = uv.x * length, across = (uv.y - 0.5f) * width * std::sin(uv.x * pi);
        return Vec3{across, along * 0.6f - along * along * 0.35f / length, along};
    });
}

Colour shaded(Colour low, Colour high, float height, const Vertex& vertex) {
    // The height is that of the mesh when it is painted, so a scale applied afterwards doesn't
    // count. The clamp keeps anything taller at the high colour.
    return blend(low, high, clamp01(vertex.position.y / height));
}

}  // namespace

MeshData wheat() {
    MeshData crop;
    constexpr float height = 0.62f;
    for (int i = 0; i < 4; ++i) {
        const float heading = 90.0f * static_cast<float>(i) + 20, tilt = 6 + 5 * hash01(i, 3);
        const float length = height * (0.85f + 0.2f * hash01(i, 7));
        // The ear is set on the stalk's top before both lean as one, so they can't come apart.
        MeshData ear = spindle(0.045f, 0.22f).move({0, length, 0});
        ear.append(stalk(0.014f, length));
        crop.append(lean(ear, heading, tilt));
    }
    return crop.paint([](const Vertex& v) { return shaded(rgb(0xD69A2C), rgb(0xFFD96A), 0.8f, v); })
        .scale(1.25f);
}

MeshData corn() {
    constexpr float height = 1.05f;
    MeshData crop = stalk(0.035f, height, 5).paint(rgb(0x5DBE48));
    for (int i = 0; i < 3; ++i) {
        crop.append(
            leaf(0.42f, 0.09f)
                .turn(Vec3{-20, 120.0f * static_cast<float>(i) + 15, 0})
                .move({0, 0.25f + 0.22f * static_cast<float>(i), 0})
                .paint([](const Vertex& v) { return shaded(rgb(0x3FA84A), rgb(0x8EE05A), 1.2f, v); }));
    }
    // The cob and the tassel below are painted one by one, since one paint over the whole plant
    // would wipe out the leaves' shading.
    crop.append(spindle(0.06f, 0.26f, 6).turn(Vec3{22, 40, 0}).move({0.02f, 0.55f, 0}).paint(rgb(0xFFD23A)));
    crop.append(spindle(0.02f, 0.2f, 4).move({0, height - 0.02f, 0}).paint(rgb(0xE8C37A)));
    return crop.scale(1.2f);
}

MeshData sunflower() {
    constexpr float height = 0.95f;
    MeshData crop = stalk(0.03f, height, 5).paint(rgb(0x4DB04A));
    crop.append(leaf(0.26f, 0.16f).turn(Vec3{-30, 60, 0}).move({0, 0.4f, 0}).paint(rgb(0x52B850)));
    crop.append(leaf(0.24f, 0.15f).turn(Vec3{-30, 240, 0}).move({0, 0.55f, 0}).paint(rgb(0x52B850)));
    MeshData head =
        solids::extrude(star_outline(10, 0.27f, 0.17f), {.depth = 0.03f, .bevel = 0, .bevel_steps = 1})
            .paint(rgb(0xFFC21E));
    // The brown middle sits towards -z because the turn below swings that side upwards and to the
    // front. On the other side it would end up facing the ground.
    head.append(
        solids::cylinder(0.13f, 0.05f, 0, 10).turn(Vec3{90, 0, 0}).move({0, 0, -0.02f}).paint(rgb(0x8A4A24)));
    // It looks up and towards the camera.
    crop.append(head.turn(Vec3{55, 0, 0}).move({0, height, 0}));
    return crop;
}

MeshData lavender() {
    MeshData crop;
    for (int i = 0; i < 6; ++i) {
        const float heading = 60.0f * static_cast<float>(i), length = 0.38f + 0.1f * hash01(i, 11);
        MeshData spike = spindle(0.035f, 0.16f, 4).move({0, length, 0}).paint(rgb(0x9C6CF0));
        spike.append(stalk(0.012f, length, 3).paint(rgb(0x7FB87A)));
        crop.append(lean(spike, heading, 16 + 6 * hash01(i, 5)));
    }
    crop.append(solids::sphere(0.12f, 6).scale({1, 0.5f, 1}).move({0, 0.03f, 0}).paint(rgb(0x88C48A)));
    return crop.scale(1.3f);
}

MeshData grass_tuft() {
    MeshData tuft;
    for (int i = 0; i < 8; ++i) {
        const float heading = 45 * static_cast<float>(i), length = 0.26f + 0.12f * hash01(i, 2);
        MeshData blade = solids::lathe({{0.05f, 0}, {0.032f, length * 0.6f}, {0, length}}, 3);
        tuft.append(lean(blade, heading, 16 + 14 * hash01(i, 9)));
    }
    return tuft.paint([](const Vertex& v) { return shaded(rgb(0x1F9A48), rgb(0x9AE85A), 0.4f, v); })
        .scale(1.55f);
}

MeshData clover() {
    // The tuft comes already painted and scaled by 1.55, and is squashed a little here. The flower
    // is added afterwards, so its height of 0.42 is final apart from the lean.
    MeshData patch = grass_tuft().scale({0.9f, 0.8f, 0.9f});
    MeshData flower = solids::sphere(0.045f, 6).scale({1, 0.7f, 1}).move({0, 0.42f, 0}).paint(rgb(0xFFB8D8));
    flower.append(stalk(0.008f, 0.42f, 3).paint(rgb(0x4FB050)));
    return patch.append(lean(flower, 30, 10));
}

Outline heart(float size) {
    // The drawing is 80 units wide and 66 high, so `size` is the heart's full width: a size of 4
    // gives 4 by 3.3.
    const Outline drawn = svg_outline(
        "M0 30C-10 20-40 5-40-12C-40-28-26-36-14-36C-6-36 -1-31 0-26C1-31 6-36 14-36C26-36 40-28 40-12C40 5 "
        "10 20 0 30Z");
    // On the ground its point faces the camera.
    return transformed(drawn, Vec2{size / 80});
}

std::vector<Vec2> crop_places(const FieldDef& def) {
    const Rect area = area_of(def.shape);
    std::vector<Vec2> places;
    // Columns step along x by spacing.y, and the plants in a column step by spacing.x, so the two
    // are crossed over here and below. Both must be above zero. A width of 5 with a step of 0.8
    // gives 7 columns covering 4.8, and centring them leaves 0.1 at each side.
    const int columns = static_cast<int>(std::floor(area.size().x / def.spacing.y)) + 1;
    const int rows = static_cast<int>(std::floor(area.size().y / def.spacing.x)) + 1;
    const Vec2 first = (area.min + area.max) / 2.0f -
                       Vec2{columns - 1, rows - 1} * Vec2{def.spacing.y, def.spacing.x} / 2.0f;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Shifts a plant by up to `scatter` of a step either way. The second hash swaps and
            // offsets its arguments, so that the two shifts don't follow each other.
            const Vec2 stray =
                (Vec2{hash01(column, row), hash01(row + 91, column)} - 0.5f) * 2.0f * def.scatter;
            const Vec2 place = first + (Vec2{column, row} + stray) * Vec2{def.spacing.y, def.spacing.x};
            // Each entry is a circle to be kept free: x and y are its centre and z its radius.
            const bool is_clear = std::ranges::none_of(def.clear_of, [place](Vec3 round) {
                return glm::distance(place, Vec2{round.x, round.y}) < round.z;
            });
            // The distance is negative inside the shape, so a plant must be more than 0.05 in from
            // the edge. This comes after the scatter, which could have pushed it out.
            if (signed_distance(def.shape, place) < -0.05f && is_clear) places.push_back(place);
        }
    }
    return places;
}

Template field(const FieldDef& def) {
    // The definition and the places are captured by value, because the template can be built long
    // after the caller's definition has gone.
    return {def.name, [def, places = crop_places(def)](Object& root) {
                const Outline edge = offset(def.shape, def.border);
                MeshData ground = solids::flat(edge).turn(Vec3{90, 0, 0});
                // Takes the texture from the position on the ground, one repeat to every 2 units,
                // so the soil keeps its scale whatever the field's shape. The mesh must already be
                // lying flat.
                for (Vertex& vertex : ground.vertices)
                    vertex.uv = Vec2{vertex.position.x, vertex.position.z} / 2.0f;
                add_model(root, "Soil", std::move(ground), def.soil, {0, 0.01f, 0});
                for (std::size_t i = 0; i < places.size(); ++i) {
                    const Vec2 place = places[i];
                    Object& crop = root.add_child("Crop", {place.x, 0, place.y});
                    crop.tag = "crop";
                    crop.layer = crop_layer;
                    // The trigger sits on the parent and the animation moves only the child model,
                    // so the plant's fall doesn't tilt or shrink the trigger. Half the height as
                    // its centre stands it on the ground.
                    crop.add<Collider>({.shape = shape::Cylinder{def.crop.reach, def.crop.height},
                                        .centre = {0, def.crop.height / 2, 0},
                                        .is_trigger = true});
                    // Each trait uses its own second number in the hash, so that turn, size and
                    // tint vary independently. A turn_spread of 360 gives -180 to 180 degrees.
                    const float turn = def.crop.turn_spread * (hash01(static_cast<int>(i), 17) - 0.5f);
                    const float size = 0.88f + 0.24f * hash01(static_cast<int>(i), 29);
                    Object& model = add_model(crop, "Model", def.crop.mesh, def.crop.material);
                    model.set_local_euler({0, turn, 0}).set_local_scale(size);
                    // No two plants quite alike: some riper, some in the shade of others.
                    const float ripeness = hash01(static_cast<int>(i), 41),
                                shade = hash01(static_cast<int>(i), 43);
                    model.get<MeshRenderer>().tint =
                        Colour{0.9f + 0.1f * ripeness, 0.86f + 0.14f * shade, 0.84f + 0.1f * (1 - ripeness)};
                    // Each plant has a clip of its own, since the first keys must match its size
                    // and turn or it would jump when cut. It squashes briefly, then tips over as
                    // it shrinks almost flat.
                    Clip cut(fall_seconds);
                    cut.scale(model,
                              {{0, Vec3{size}},
                               {0.08f, Vec3{size * 1.1f, size * 0.8f, size * 1.1f}},
                               {fall_seconds, Vec3{size * 0.3f, size * 0.05f, size * 0.3f}, Ease::InQuad}})
                        .rotation(model,
                                  {{0, Vec3{0, turn, 0}}, {fall_seconds, Vec3{-70, turn, 0}, Ease::InQuad}});
                    // Switched off to begin with, so the plant stands still until its animator is
                    // enabled.
                    crop.add<Animator>(std::move(cut)).set_enabled(false);
                }
            }};
}

}  // namespace games::harvester
