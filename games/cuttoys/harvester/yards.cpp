/*
 * Builds what surrounds and fills the two yards, the farm and the garden. For each yard, one
 * function hangs fence, scenery and pond models on a root object, one returns the coloured patches
 * of ground, and one returns the field definitions with their crops, outlines and soil. Scenery is
 * merged into a single mesh, and the bales or beds in it come from the obstacles of the Setting.
 * Hedge gaps, crop rows and patches are separate tables of coordinates that have to be moved
 * together.
 */
#include "games/cuttoys/harvester/yards.hpp"

#include "games/cuttoys/harvester/buildings.hpp"

namespace games::harvester {
namespace {

// Size and place are shared by the pond's edge, which is merged into the scenery, and its water,
// which is a model of its own, so the two stay aligned.
constexpr Vec2 pond_size{3.2f, 2.1f};
constexpr Vec3 pond_at{-0.8f, 0, 14.8f};

/// Pond, hedges, trees and the barn beyond the fence, and what is in the yard.
MeshData farm_scenery(const Setting& setting) {
    const Colour leaves = rgb(0x5ACB5C), hedge_green = rgb(0x4DBE5A);
    // Scaling comes before the move, so the barn shrinks about its own origin and still lands
    // exactly at x = -1.2, z = 8.6.
    MeshData scenery = barn().scale(0.9f).move({-1.2f, 0, 8.6f});
    // Hedgerows between the fields, with gaps for the track and the lane.
    using Line = std::pair<Vec2, Vec2>;
    // The gap in the front hedge runs from x = -1.3 to 1.3 round the track patch of -0.8 to 0.8.
    // The one in the back hedge runs from 2.2 to 4.6 round the lane patch of 2.6 to 4.2, which
    // leaves 0.4 on either side.
    for (const auto& [from, to] : {Line{{-9, -9.4f}, {-1.3f, -9.4f}}, Line{{1.3f, -9.4f}, {9, -9.4f}},
                                   Line{{-10, 11.6f}, {2.2f, 11.6f}}, Line{{4.6f, 11.6f}, {10, 11.6f}},
                                   Line{{-6.7f, 4}, {-6.7f, 11.2f}}, Line{{6.7f, 4}, {6.7f, 11.2f}}})
        scenery.append(hedge(from, to, 0.85f, hedge_green));
    scenery.append(scattered(round_tree(leaves), {{-5.9f, 8.6f, 1.5f},
                                                  {5.9f, 9.4f, 1.6f},
                                                  {3.6f, 10.3f, 1.1f},
                                                  {-4.8f, -11.2f, 1.5f},
                                                  {-9.2f, 14.5f, 1.6f},
                                                  {10, 18, 1.4f},
                                                  {2.2f, 15.8f, 1.3f}}));
    scenery.append(
        scattered(round_tree(rgb(0x86D65A)),
                  {{-6.2f, -7.4f, 1.2f}, {6.2f, -11.2f, 1.3f}, {3.8f, 16.2f, 1.5f}, {-7.5f, 12.8f, 1.2f}}));
    scenery.append(scattered(
        fir(rgb(0x3FB06A)),
        {{-7.8f, 9.8f, 1.5f}, {8.2f, 11, 1.4f}, {-8, -7.8f, 1.3f}, {-9.8f, -14, 1.6f}, {11.5f, -15, 1.4f}}));
    scenery.append(scattered(bush(rgb(0x58C65E), palette::coral), {{-3.2f, -8.3f, 0.9f},
                                                                   {-2, -8.35f, 0.7f},
                                                                   {3, -8.3f, 0.9f},
                                                                   {-3.4f, 7.9f, 0.8f},
                                                                   {1.8f, 7.9f, 0.7f},
                                                                   {2.5f, -12, 0.9f}}));
    scenery.append(
        scattered(bush(rgb(0x6CD25A), palette::sun),
                  {{4.2f, -8.3f, 0.8f}, {-5.2f, -8.4f, 0.7f}, {0.6f, 7.95f, 0.6f}, {7.6f, 8.1f, 0.8f}}));
    // These rows sit 0.4 inside their patch in farm_patches on every side: x from -13 to -1.6
    // within -13.4 to -1.2, and z from -19 to -10.2 within -19.4 to -9.8.
    scenery.append(crop_rows({{-13, -19}, {-1.6f, -10.2f}}, 0.8f, rgb(0xF2C85A)));
    scenery.append(crop_rows({{5, 12.4f}, {13, 24}}, 0.75f, rgb(0xF5CF5E)));
    scenery.append(crop_rows({{-10, 17.6f}, {-1.5f, 26}}, 0.7f, rgb(0x74C95E)));
    scenery.append(pond_edge(pond_size).move(pond_at));
    // An obstacle's second coordinate is z, hence at.y in the last place of the move. The turn is
    // derived from x, so bales at different x lie differently but look the same on each run: x = 2
    // gives 60. Turning before moving spins a bale about its own origin rather than swinging it
    // round the yard.
    for (const Obstacle& obstacle : setting.obstacles)
        scenery.append(
            hay_bale().turn(Vec3{0, obstacle.at.x * 30, 0}).move({obstacle.at.x, 0, obstacle.at.y}));
    return scenery;
}

constexpr Vec2 garden_pond_size{2.6f, 1.7f};
constexpr Vec3 garden_pond_at{0.7f, 0, 12.9f};

/// Box hedges, trees, flowering bushes and a pond round the garden, the shed, and the beds inside.
MeshData garden_scenery(const Setting& setting) {
    const Colour hedge_green = rgb(0x3FB45E);
    MeshData scenery = shed().move({-1.8f, 0, 7.7f});
    using Line = std::pair<Vec2, Vec2>;
    // The front gap from x = -1.1 to 1.1 lets the gravel walk through, which is 1.4 wide. The
    // stepping stones follow it from z = -6.9 to -9.9, alternating 0.09 to either side of the
    // middle. The back hedge has no gap, as no path crosses it.
    for (const auto& [from, to] :
         {Line{{-8, -7.8f}, {-1.1f, -7.8f}}, Line{{1.1f, -7.8f}, {8, -7.8f}}, Line{{-9, 10.4f}, {9, 10.4f}},
          Line{{-5.7f, 3.5f}, {-5.7f, 10}}, Line{{5.7f, 3.5f}, {5.7f, 10}}})
        scenery.append(hedge(from, to, 0.75f, hedge_green));
    scenery.append(scattered(round_tree(rgb(0x4FC86A)), {{-4.4f, 8.6f, 1.3f},
                                                         {2.2f, 8.4f, 1.4f},
                                                         {4.6f, 9.2f, 1.1f},
                                                         {-4.2f, -9.6f, 1.4f},
                                                         {6.6f, 12.6f, 1.5f},
                                                         {-0.6f, 15.6f, 1.5f}}));
    scenery.append(scattered(round_tree(rgb(0x8ED860)), {{4.5f, -10.8f, 1.2f}, {-7.2f, 12, 1.2f}}));
    scenery.append(
        scattered(fir(rgb(0x3CAE6A)), {{-7.4f, 9.6f, 1.3f}, {7.4f, 8, 1.2f}, {-7.2f, -8.6f, 1.3f}}));
    scenery.append(scattered(
        bush(rgb(0x52C060), rgb(0xFF7AA8)),
        {{-3.4f, -7, 0.8f}, {2.5f, -7, 0.75f}, {-0.2f, 7, 0.6f}, {1.2f, 7.1f, 0.7f}, {-2.5f, -9.1f, 0.8f}}));
    scenery.append(
        scattered(bush(rgb(0x62CA5A), palette::violet),
                  {{3.6f, -7.05f, 0.7f}, {-2.1f, -7, 0.6f}, {3.4f, 7.1f, 0.7f}, {2.4f, -9.3f, 0.7f}}));
    scenery.append(pond_edge(garden_pond_size).move(garden_pond_at));
    // As on the farm, the rows keep 0.4 inside their brown patch, here the one in garden_patches
    // from x = -8.4 to -1.2 and z = 12 to 18.4.
    scenery.append(crop_rows({{-8, 12.4f}, {-1.6f, 18}}, 0.6f, rgb(0x74C95E)));
    // Stepping stones from the gate.
    for (int i = 0; i < 5; ++i)
        scenery.append(solids::cylinder(0.3f, 0.06f, 0.03f, 14)
                           .scale({1, 1, 0.8f})
                           .move({0.18f * static_cast<float>(i % 2) - 0.09f, 0.03f,
                                  -6.9f - 0.75f * static_cast<float>(i)})
                           .paint(rgb(0xE4E0EA)));
    // The bed is built from the obstacle's own radius, so what is seen matches what stands in the
    // way. The gaps in the grass come from garden_beds instead, so the garden's Setting must hold
    // those same beds.
    for (const Obstacle& obstacle : setting.obstacles)
        scenery.append(flower_bed(obstacle.radius).move({obstacle.at.x, 0, obstacle.at.y}));
    return scenery;
}

MaterialPtr crop_material() {
    return make_material({.roughness = 0.7f, .softness = 0.5f});
}

// The picture has to repeat because one small texture covers the soil of a whole field.
MaterialPtr soil_material(const char* picture) {
    return materials::matte({}, load_texture(picture, {.repeats = true}));
}

}  // namespace

/// The flower beds of the garden.
const std::vector<Obstacle> garden_beds{{{2.4f, 3.5f}, 0.7f}, {{-2.5f, -3.3f}, 0.6f}};

void add_farm(Object& root, const Setting& setting) {
    // The fence is built 0.4 larger than the drivable yard in both directions, which leaves room
    // between the machine's limit and the rails.
    add_model(root, "Fence", fence(setting.yard + Vec2{0.4f}, 1.3f, rgb(0xC98A55), 0.0f), materials::satin());
    add_model(root, "Scenery", farm_scenery(setting).occlude_base(0.3f), materials::satin());
    // Water is kept out of the merged scenery because it needs the gloss material, while the rest
    // is satin.
    add_model(root, "Pond", pond_water(pond_size), materials::gloss(), pond_at);
}

/// The fields round the farm: a cart track from the gate, a lane to the barn, and crops of other kinds.
std::vector<Patch> farm_patches() {
    const Colour track = rgb(0xE8C88E);
    // No two of these rectangles overlap, so their order does not matter. The short track piece
    // from x = -1.9 to -0.5 is centred on the barn's x of -1.2.
    return {
        {{{-0.8f, -40}, {0.8f, -7.2f}}, track},        {{{-1.9f, 7.2f}, {-0.5f, 8.0f}}, track},
        {{{2.6f, 7.6f}, {4.2f, 40}}, track},           {{{-13.4f, -19.4f}, {-1.2f, -9.8f}}, rgb(0xD9A55E)},
        {{{4.6f, 12}, {13.4f, 21.4f}}, rgb(0xB8884E)}, {{{-16, 12}, {2, 40}}, rgb(0xB4E27A)},
        {{{1.6f, -19.4f}, {16, -9.8f}}, rgb(0x9CDC72)}};
}

std::vector<FieldDef> farm_fields() {
    const MaterialPtr material = crop_material(), soil = soil_material("harvester/stubble");
    // Wraps a mesh with the material shared by all four crops. The sunflowers pass a turn_spread
    // of 60, a sixth of the default, so their heads vary far less in direction than the other
    // crops.
    const auto crop = [&](MeshData mesh, float reach, float height, Colour chaff, float turn_spread = 360) {
        return CropDef{make_mesh(std::move(mesh)), material, reach, height, chaff, turn_spread};
    };
    // Designated initialisers must follow the order in which FieldDef declares its members, and a
    // member left out, such as scatter for wheat, keeps its default.
    return {
        {.name = "WheatField",
         .crop = crop(wheat(), 0.2f, 0.8f, rgb(0xFFD96A)),
         .shape = rounded_outline({7, 8.4f}, 0.6f),
         .spacing = {0.36f, 0.36f},
         .soil = soil},
        {.name = "CornField",
         .crop = crop(corn(), 0.22f, 1.1f, rgb(0x8EE05A)),
         .shape = rounded_outline({6.6f, 8}, 0.4f),
         .spacing = {0.42f, 0.5f},
         .scatter = 0.12f,
         .soil = soil},
        {.name = "SunflowerField",
         .crop = crop(sunflower(), 0.24f, 1.0f, rgb(0xFFC21E), 60),
         .shape = circle_outline(3.9f, 40),
         .spacing = {0.46f, 0.46f},
         .soil = soil},
        {.name = "LavenderField",
         .crop = crop(lavender(), 0.2f, 0.6f, rgb(0xB890FF)),
         .shape = heart(8),
         .spacing = {0.36f, 0.36f},
         .soil = soil},
    };
}

void add_garden(Object& root, const Setting& setting) {
    // Same margin of 0.4 round the yard as on the farm.
    add_model(root, "Fence", picket_fence(setting.yard + Vec2{0.4f}), materials::satin());
    add_model(root, "Scenery", garden_scenery(setting).occlude_base(0.25f), materials::satin());
    add_model(root, "Pond", pond_water(garden_pond_size), materials::gloss(), garden_pond_at);
}

/// A gravel walk and the neighbours' lawns and beds round the garden.
std::vector<Patch> garden_patches() {
    const Colour gravel = rgb(0xEADCC4);
    // The brown bed lies wholly inside the back lawn listed just before it, the only overlap here,
    // so keep that pair in order. The short gravel piece is centred on the shed's x of -1.8.
    return {{{{-0.7f, -40}, {0.7f, -6.4f}}, gravel},       {{{-2.3f, 6.4f}, {-1.3f, 6.9f}}, gravel},
            {{{-14, 10.8f}, {14, 40}}, rgb(0xA8E07A)},     {{{-8.4f, 12}, {-1.2f, 18.4f}}, rgb(0xB8884E)},
            {{{-14, -40}, {-1.2f, -8.2f}}, rgb(0x9ADA72)}, {{{1.2f, -40}, {14, -8.2f}}, rgb(0x86D46C)}};
}

std::vector<FieldDef> lawns() {
    std::vector<Vec3> clear_of;
    // Packs x, z and a radius widened by 0.3: the beds of 0.7 and 0.6 keep clear circles of 1.0
    // and 0.9. The margin exceeds the tufts' reach of 0.17, so a tuft centred on the circle's rim
    // still stops short of the bed.
    for (const Obstacle& bed : garden_beds) clear_of.emplace_back(bed.at, bed.radius + 0.3f);
    const MaterialPtr material = crop_material(), soil = soil_material("harvester/lawn");
    // One grass definition, and so one mesh, serves both Lawn and HeartLawn.
    const CropDef grass{make_mesh(grass_tuft()), material, 0.17f, 0.4f, rgb(0x7EE05A)};
    const CropDef flowers{make_mesh(clover()), material, 0.17f, 0.4f, rgb(0xB8F09A)};
    return {
        {.name = "Lawn",
         .crop = grass,
         .shape = rounded_outline({6.8f, 9.6f}, 0.3f),
         .spacing = {0.32f, 0.32f},
         .soil = soil,
         .border = 0.2f,
         .clear_of = clear_of},
        {.name = "CloverLawn",
         .crop = flowers,
         .shape = circle_outline(3.6f, 40),
         .spacing = {0.32f, 0.32f},
         .soil = soil,
         .border = 0.2f,
         .clear_of = clear_of},
        {.name = "HeartLawn",
         .crop = grass,
         .shape = heart(7.6f),
         .spacing = {0.32f, 0.32f},
         .soil = soil,
         .border = 0.2f,
         .clear_of = clear_of},
    };
}

}  // namespace games::harvester
