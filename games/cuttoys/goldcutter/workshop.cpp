/*
 * Models the gold-cutting machine and its surroundings out of simple solids, merged by material
 * into a few meshes. The small helpers return painted meshes, and the add_ functions hang them on
 * the scene's objects, with colliders where slices slide and land. The bar and its slice come from
 * cutting one ingot, so their cut faces match. Many positions are worked out from the shared sizes
 * in the header, but some plain numbers agree with them only by arithmetic, so a change of size
 * needs those checked too.
 */
#include "games/cuttoys/goldcutter/workshop.hpp"

#include "engine/geometry/slice.hpp"
#include "games/common/polish.hpp"

namespace games::goldcutter {
namespace {

constexpr int stamps_on_bar = 6;
constexpr float floor_height = -1.45f, frame_top = 5.05f, feeder_x = -2.2f, rail_z = 1.05f;
constexpr Vec3 chest_place{1.8f, floor_height, 0}, chest_size{1.25f, 0.8f, 1.5f};
constexpr Colour teal = rgb(0x38D4C8), cream = rgb(0xFFF4E4), steel = rgb(0xDCE6FA), plum = rgb(0xF0446C);

MeshData box(Vec3 size, float radius, Vec3 centre, Colour colour) {
    return solids::rounded_box(size, radius).move(centre).paint(colour);
}

/// A cylinder along x.
MeshData drum(float radius, float length, Vec3 centre, Colour colour) {
    return solids::cylinder(radius, length, 0.03f, 24).turn(Vec3{0, 0, 90}).move(centre).paint(colour);
}

/// Along x. Its faces bulge a little, so that the light slides over them.
MeshData ingot(float length) {
    constexpr float taper = 0.2f, bulge = 0.1f;
    MeshData mesh = solids::rounded_box({length, bar_thickness, bar_width}, 0.08f, 6);
    for (Vertex& vertex : mesh.vertices) {
        Vec3& p = vertex.position;
        vertex.normal = unit(vertex.normal + bulge * Vec3{0, 5 * p.y + 1, 4 * p.z});
        // Narrows the ingot from full width at the bottom to 0.8 of it at the top, 0.72 down to
        // 0.576. The normal above is bent first, while z still has its untapered value.
        p.z *= 1 - taper * (p.y / bar_thickness + 0.5f);
    }
    return mesh;
}

MeshData stamp() {
    // Matches the slope of the ingot's side, which comes in by 0.072 over a height of 0.56:
    // atan(0.072 / 0.56) is about 7.3 degrees. The 0.45 in the move below is half the width at
    // mid-height, 0.5 * 0.9. Both depend on the taper in ingot().
    constexpr float lean = 7.3f;
    MeshData star =
        solids::extrude(star_outline(5, 0.16f, 0.08f), {.depth = 0.06f, .bevel = 0.02f, .bevel_steps = 1});
    return star.paint(rgb(0xF0C890)).turn(Vec3{lean, 0, 0}).move({0, 0, -bar_width * 0.45f});
}

MeshData saw_disc() {
    constexpr int teeth = 30;
    Outline rim;
    for (int i = 0; i < teeth; ++i) {
        // Teeth are 12 degrees apart. Each edge climbs to its tip over 10 degrees and drops back
        // over the last 2, which gives the teeth their rake.
        const float angle = 360.0f * static_cast<float>(i) / teeth;
        rim.insert(rim.end(),
                   {direction_at(angle) * saw_radius * 0.89f, direction_at(angle + 10) * saw_radius});
    }
    MeshData disc = solids::extrude(rim, {.depth = 0.03f, .bevel = 0}).paint(steel);
    // Turned steel catches the light in spokes.
    const MeshData face =
        solids::cylinder(saw_radius * 0.85f, 0.04f, 0, 48)
            .turn(Vec3{90, 0, 0})
            .paint([](const Vertex& vertex) {
                return blend(rgb(0x9FB4E8), palette::white, 0.5f + 0.5f * std::sin(vertex.uv.x * tau * 3));
            });
    // The disc and its face are built in the xy plane and turned together to spin about x. The
    // parts appended after this are already made around x, so they must stay after the turn.
    disc.append(face).turn(Vec3{0, 90, 0});
    disc.append(solids::torus(0.52f, 0.035f, 36, 6).turn(Vec3{0, 0, 90}).paint(palette::sky));
    for (int i = 0; i < 5; ++i)
        disc.append(
            drum(0.06f, 0.055f, Vec3{0, direction_at(72.0f * static_cast<float>(i)) * 0.36f}, palette::ink));
    return disc.append(drum(0.19f, 0.06f, {}, palette::coral));
}

MeshData feeder() {
    MeshData tower = box({1.0f, frame_top, 1.5f}, 0.2f, {feeder_x, frame_top / 2 - 0.1f, 0.1f}, teal);
    for (const float y : bar_heights) {
        tower.append(
            box({0.2f, bar_thickness + 0.3f, bar_width + 0.3f}, 0.09f, {feeder_x + 0.52f, y, 0}, cream));
        // The drum is made along x, so it is turned to point along z before it goes to the front
        // of the tower.
        tower.append(drum(0.22f, 0.1f, {}, cream).turn(Vec3{0, 90, 0}).move({feeder_x, y, -0.66f}));
        tower.append(solids::sphere(0.15f, 16).move({feeder_x, y, -0.68f}).paint(palette::coral));
    }
    return tower;
}

MeshData heap_of_coins(Vec2 spread, int count) {
    const MeshData coin = solids::lathe({{0, -0.03f}, {0.2f, -0.03f}, {0.2f, 0.03f}, {0, 0.03f}}, 18)
                              .paint([](const Vertex& vertex) {
                                  return vertex.normal.y > 0.5f ? palette::white : rgb(0xD89860);
                              });
    Random random(5);
    MeshData heap;
    for (int i = 0; i < count; ++i) {
        // The square root, with the 137.5 degree step, spreads the coins evenly over the ellipse
        // instead of bunching them in the middle. The height falls with the square of the
        // distance: for coin 6 of 24, out is 0.5 and the coin lies at 0.15.
        const float out = std::sqrt(static_cast<float>(i) / static_cast<float>(count));
        const Vec2 spot = direction_at(137.5f * static_cast<float>(i)) * out * spread;
        // Turn and move change the mesh they are called on, so each coin starts from a fresh copy.
        heap.append(MeshData(coin)
                        .turn(random.in_sphere() * 24.0f + Vec3{-20, 0, -12})
                        .move({spot.x, 0.2f * (1 - out * out), spot.y}));
    }
    return heap;
}

}  // namespace

GoldMeshes cut_gold() {
    // There is a stamp to each slice, so a fed bar looks just like the one before it. The end is trimmed
    // first, as if an earlier slice had been taken.
    constexpr float length = (stamps_on_bar + 2) * slice_length;
    // The length is 8 * 0.46 = 3.68, so the ingot runs from x = -2.76 to 0.92. That leaves spare
    // metal beyond both trimming planes, at 0.46 and -2.3, and each .value() below counts on its
    // plane passing through the ingot.
    MeshData whole = ingot(length).move({2 * slice_length - length / 2, 0, 0});
    for (int i = 0; i < stamps_on_bar; ++i)
        whole.append(stamp().move({slice_length * (0.5f - static_cast<float>(i)), 0, 0}));
    // Leans the normals outwards from the middle and a little upwards, so that a flat cut doesn't
    // shine as one even patch.
    const auto polish = [](Vertex& vertex) {
        vertex.normal = unit(vertex.normal + Vec3{0, vertex.position.y + 0.2f, vertex.position.z} * 0.7f);
    };
    whole = slice(whole, {axis::right, {slice_length, 0, 0}}, polish).value().negative;
    whole = slice(whole, {axis::right, {(1 - stamps_on_bar) * slice_length, 0, 0}}).value().positive;
    // The last cut, at x = 0, falls between the stamps at 0.23 and -0.23. The bar keeps five of
    // them and the slice one. The slice spans 0 to 0.46, so moving it back by 0.23 centres it.
    MeshHalves halves = slice(whole, {axis::right, {}}, polish).value();
    return {std::move(halves.negative), std::move(halves.positive.move({-slice_length / 2, 0, 0}))};
}

MaterialPtr gold_material() {
    return polished_metal(rgb(0xFFC22E));
}

Object& add_saw(Object& cutter) {
    const MaterialPtr enamel = materials::gloss();
    MeshData motor = drum(0.18f, 0.7f, {-0.38f, 0, 0}, palette::coral);
    // Taking saw_z from rail_z turns a depth in the scene into one in the cutter's own space, so
    // the carriage meets the rails when the cutter stands at z = saw_z.
    motor.append(box({0.95f, 0.6f, 0.56f}, 0.14f, {-0.65f, 0, rail_z - saw_z - 0.08f}, palette::coral));
    add_model(cutter, "Motor", std::move(motor), enamel);
    return add_model(cutter, "Disc", saw_disc(), polished_metal());
}

void add_frame(Object& root) {
    MeshData frame =
        box({3.1f, 1.4f, 2.3f}, 0.2f, {-1.25f, floor_height + 0.7f, 0.55f}, teal).occlude_base(0.5f);
    frame.append(box({3.2f, 0.22f, 2.45f}, 0.1f, {-1.25f, -0.1f, 0.55f}, cream)).append(feeder());
    // The slot for the saw. It is 2.15 long against a disc 2.04 across, and its top is at 0.02,
    // just above the cream table's 0.01, so it isn't buried.
    frame.append(box({0.14f, 0.03f, 2.15f}, 0.014f, {0, 0.005f, saw_z}, palette::ink));
    frame.append(box({2.65f, 0.34f, 0.8f}, 0.15f, {-1.42f, frame_top - 0.1f, rail_z - 0.1f}, cream));
    for (const float x : {-0.9f, -0.42f})
        frame.append(
            solids::cylinder(0.07f, frame_top, 0, 14).move({x, frame_top / 2 - 0.1f, rail_z}).paint(steel));
    frame.append(box({1.5f, 0.6f, 0.1f}, 0.05f, {-1.3f, -0.75f, -0.6f}, teal.deeper(0.4f)));
    for (int i = 0; i < 3; ++i) {
        frame.append(solids::sphere(0.13f, 16)
                         .move({-1.72f + 0.42f * static_cast<float>(i), -0.75f, -0.65f})
                         .paint(palette::rainbow[i + 1]));
    }
    add_model(root, "Frame", std::move(frame), materials::gloss());
}

Object& add_chute(Object& root) {
    constexpr float length = 1.45f, width = 1.2f;
    MeshData slope = box({length, 0.1f, width}, 0.04f, {0, -0.05f, 0}, steel);
    for (const float side : {-1.0f, 1.0f})
        slope.append(box({length, 0.24f, 0.1f}, 0.045f, {0, 0.02f, side * width / 2}, palette::coral));
    Object& chute = add_model(root, "Chute", std::move(slope), materials::gloss(), {0.74f, 0.05f, 0})
                        .set_local_euler({0, 0, -24});
    // The collider's top lies at y = 0 of the chute, level with the drawn slope, and both end at x
    // = 0.725. The extra 0.3 of length is all at the upper end, and the low friction lets slices
    // slide off.
    chute.add<Collider>({.shape = shape::Box{{length + 0.3f, 0.6f, 3}},
                         .centre = {-0.15f, -0.3f, 0},
                         .friction = 0.08f,
                         .bounce = 0.12f});

    // Unseen walls that keep falling slices over the chute and chest. Each is a cube of side 6, so
    // its inner face is 3 from its centre: the space left runs from -0.05 to 2.35 in x and from
    // -0.58 to 0.58 in z. They hang on the root, not the chute, so they stay upright.
    Object& guards = root.add_child("Guards");
    for (const Vec3 centre :
         {Vec3{1, 0, 3.58f}, Vec3{1, 0, -3.58f}, Vec3{chest_place.x + 3.55f, 0, 0}, Vec3{-3.05f, 0, 0}})
        guards.add<Collider>({.shape = shape::Box{Vec3{6}}, .centre = centre, .friction = 0});
    return chute;
}

Object& add_chest(Object& root, const MaterialPtr& gold) {
    const float top = chest_size.y;
    Object& chest = add_model(root, "Chest", box(chest_size, 0.12f, {0, top / 2, 0}, plum).occlude_base(0.3f),
                              materials::gloss(), chest_place);
    const Outline edge = rounded_outline({chest_size.x, chest_size.z}, 0.14f, 4);
    const MeshData band =
        solids::extrude(offset(edge, 0.05f),
                        {.depth = 0.16f, .bevel = 0.04f, .bevel_steps = 2, .holes = {offset(edge, -0.08f)}})
            .turn(Vec3{90, 0, 0});
    MeshData treasure = heap_of_coins({0.42f, 0.54f}, 24).move({0, top + 0.1f, 0});
    // A flattened ball fills the heap, so that no gaps show between the coins.
    treasure.append(solids::sphere(1, 16).scale({0.56f, 0.2f, 0.68f}).move({0, top, 0}).paint(rgb(0xE8B878)));
    treasure.append(MeshData(band).move({0, top, 0})).append(MeshData(band).move({0, 0.1f, 0}));
    // The stamp carries its own offset of -0.324, which the scale makes -0.421. With -0.33 more it
    // sits at -0.751, right on the chest's front at -0.75.
    treasure.append(stamp().scale(1.3f).move({0, top * 0.55f, -0.33f}));
    add_model(chest, "Treasure", std::move(treasure), gold);

    // The catcher's top is 0.3 above the chest's foot and well below its rim at 0.8, so slices
    // sink through the gold before they stop. Nothing else in the chest gets a collider here.
    Object& catcher = chest.add_child("Catcher", {0, -0.7f, 0});
    catcher.add<Collider>({.shape = shape::Box{{8, 2, 4}}});
    return catcher;
}

void add_vault(Object& root, const MaterialPtr& gold) {
    constexpr float wall_z = 2.6f;
    const auto add_sheet = [&](const char* name, MeshData sheet, float tile, Vec3 place) {
        // Makes the picture repeat once every `tile` units over the 40-unit sheet: 40 / 1.6 is 25
        // times across the wall. The texture must be loaded as repeating for this.
        for (Vertex& vertex : sheet.vertices) vertex.uv *= 40 / tile;
        const TexturePtr picture = load_texture(fmt::format("goldcutter/{}", name), {.repeats = true});
        add_model(root, name, std::move(sheet), materials::matte({}, picture), place);
    };
    add_sheet("wall", solids::wall({40, 40}), 1.6f, {0, floor_height + 20, wall_z});
    add_sheet("floor", solids::ground({40, 40}), 2.6f, {0, floor_height, wall_z - 20});

    MeshData hoard;
    // Here x is a bar's place in depth and y its layer, so two bars lie side by side with a third
    // on top.
    for (const Vec2 spot : {Vec2{-0.38f, 0}, Vec2{0.38f, 0}, Vec2{0, 1}})
        hoard.append(ingot(1.4f).move({0, (spot.y + 0.5f) * bar_thickness, spot.x}));
    // Only the bars are shrunk and turned. The coins are appended afterwards and keep their full
    // size.
    hoard.occlude_base(0.2f).scale(0.6f).turn(Vec3{0, 25, 0}).move({-0.75f, 0, -1.75f});
    add_model(root, "Hoard", hoard.append(heap_of_coins({0.3f, 0.3f}, 7).move({0.55f, 0.08f, -1.25f})), gold,
              {0, floor_height, 0});
}

}  // namespace games::goldcutter
