#include "games/cuttoys/harvester/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/harvester/crops.hpp"
#include "games/cuttoys/harvester/machines.hpp"
#include "games/cuttoys/harvester/mechine_script.hpp"
#include "games/cuttoys/harvester/scenery.hpp"
#include "games/cuttoys/harvester/sounds.hpp"

namespace games::harvester {
namespace {

/// Something round that stands in the way: x and z of its middle, and its radius.
struct Obstacle {
    Vec2 at;
    float radius;
};

struct Setting {
    /// Where the machine can drive, round the middle of the world.
    Vec2 yard;
    std::vector<Obstacle> obstacles;
    Vec3 start;
    NavMeshDef walkable;
    NavAgentDef driving;
    Vec3 fields_at;
    Colour grass;
    /// The fields of other colour round the yard.
    std::vector<Patch> patches;
    /// What the camera keeps in view, round the point that it looks at: the yard and the building
    /// behind it, clear of the hub's buttons.
    Vec3 view_target;
    Vec2 view_keeps;
    Colour backdrop_top, backdrop_bottom;
};

MeshData yard_ground(const Setting& setting) {
    MeshData scene = solids::ground(setting.yard, {10, 14});
    for (const Obstacle& obstacle : setting.obstacles)
        scene.append(solids::cylinder(obstacle.radius, 2, 0, 16).move({obstacle.at.x, 1, obstacle.at.y}));
    return scene;
}

Object& add_ground(Object& root, const Setting& setting) {
    MeshData grass = meadow({{-15, -22}, {15, 28}}, setting.grass, setting.patches);
    Object& ground = add_model(root, "Ground", std::move(grass), materials::matte({}, textures::grass()));
    ground.get<MeshRenderer>().material->texture_scale = Vec2{1};
    ground.layer = ground_layer;
    ground.add<Collider>({.shape = shape::Box{{80, 1, 80}}, .centre = {0, -0.5f, 0}});
    return ground;
}

// --- The farm ---

MeshData fence(Vec2 size, float post_gap, Colour wood, std::optional<float> gate_at = {}) {
    MeshData posts, rails;
    const auto side = [&](Vec2 from, Vec2 to) {
        const float length = glm::distance(from, to);
        const int count = std::max(1, static_cast<int>(std::round(length / post_gap)));
        for (int i = 0; i <= count; ++i) {
            const Vec2 p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count));
            if (gate_at && std::abs(p.x - *gate_at) < 0.9f && std::abs(p.y - from.y) < 0.01f &&
                from.y == to.y && from.y < 0)
                continue;
            posts.append(solids::rounded_box({0.14f, 0.7f, 0.14f}, 0.04f, 1).move({p.x, 0.35f, p.y}));
        }
        const Vec2 middle = (from + to) / 2.0f, along = glm::normalize(to - from);
        const float heading = to_degrees(std::atan2(along.x, along.y));
        for (const float height : {0.3f, 0.55f})
            rails.append(solids::rounded_box({0.06f, 0.08f, length}, 0.02f, 1)
                             .turn(Vec3{0, heading, 0})
                             .move({middle.x, height, middle.y}));
    };
    const Vec2 h = size / 2.0f;
    side({-h.x, -h.y}, {h.x, -h.y});
    side({h.x, -h.y}, {h.x, h.y});
    side({h.x, h.y}, {-h.x, h.y});
    side({-h.x, h.y}, {-h.x, -h.y});
    return posts.append(rails).paint(wood);
}

/// Walls and a pitched roof whose ridge runs across, so that the roof and the front face the camera.
struct HouseDef {
    Vec3 size;
    float roof_rise;
    Colour walls, roof, trim;
};

MeshData house(const HouseDef& def) {
    const Vec3 half = def.size / 2.0f;
    MeshData building = solids::rounded_box(def.size, 0.08f, 2).move({0, half.y, 0}).paint(def.walls);
    // The gable ends, as triangles across x.
    const Outline gable{{-half.z, 0}, {half.z, 0}, {0, def.roof_rise}};
    const float depth = def.size.x - 0.04f;
    building.append(solids::extrude(gable, {.depth = depth, .bevel = 0.04f, .bevel_steps = 1})
                        .turn(Vec3{0, 90, 0})
                        .move({0, def.size.y, 0})
                        .paint(def.walls));
    const float slope = std::hypot(half.z, def.roof_rise) + 0.22f;
    const float pitch = to_degrees(std::atan2(def.roof_rise, half.z));
    for (const float side : {-1.0f, 1.0f})
        building.append(solids::rounded_box({def.size.x + 0.3f, 0.16f, slope}, 0.07f, 2)
                            .turn(Vec3{side * pitch, 0, 0})
                            .move({0, def.size.y + def.roof_rise / 2 + 0.1f, side * (half.z / 2 + 0.05f)})
                            .paint([&def](const Vertex& v) {
                                return blend(def.roof.deeper(0.25f), def.roof.lighter(0.08f),
                                             (v.position.y - def.size.y) / def.roof_rise);
                            }));
    building.append(solids::rounded_box({def.size.x + 0.34f, 0.14f, 0.18f}, 0.06f, 2)
                        .move({0, def.size.y + def.roof_rise + 0.12f, 0})
                        .paint(def.roof.deeper(0.2f)));
    // White corner boards.
    for (const float x : {-half.x, half.x})
        building.append(solids::rounded_box({0.14f, def.size.y, 0.14f}, 0.05f, 2)
                            .move({x, half.y, -half.z})
                            .paint(def.trim));
    return building;
}

MeshData barn() {
    MeshData building = house({.size = {3.0f, 2.0f, 2.4f},
                               .roof_rise = 1.0f,
                               .walls = rgb(0xF0505E),
                               .roof = rgb(0x8A4A6E),
                               .trim = palette::white});
    // The big door, with its cross brace, and the loft window over it.
    building.append(
        solids::rounded_box({1.3f, 1.5f, 0.1f}, 0.04f, 2).move({0, 0.75f, -1.22f}).paint(palette::white));
    building.append(
        solids::rounded_box({1.1f, 1.32f, 0.12f}, 0.04f, 2).move({0, 0.7f, -1.24f}).paint(rgb(0xD93A5A)));
    for (const float lean : {-1.0f, 1.0f})
        building.append(solids::rounded_box({0.1f, 1.66f, 0.06f}, 0.03f, 2)
                            .turn(Vec3{0, 0, lean * 40})
                            .move({0, 0.7f, -1.31f})
                            .paint(palette::white));
    MeshData silo = solids::cylinder(0.7f, 3.2f, 0.05f, 20).move({0, 1.6f, 0}).paint(rgb(0xE4E8F6));
    for (int i = 1; i < 4; ++i)
        silo.append(solids::torus(0.71f, 0.04f, 20, 4)
                        .move({0, 0.8f * static_cast<float>(i), 0})
                        .paint(rgb(0xC8CCE8)));
    silo.append(solids::sphere(0.72f, 20).scale({1, 0.6f, 1}).move({0, 3.2f, 0}).paint(palette::sky));
    return building.append(silo.move({2.3f, 0, 0.4f}));
}

MeshData shed() {
    MeshData hut = house({.size = {2.2f, 1.5f, 1.7f},
                          .roof_rise = 0.75f,
                          .walls = palette::sky,
                          .roof = palette::coral,
                          .trim = palette::white});
    hut.append(solids::rounded_box({0.7f, 1.15f, 0.08f}, 0.03f, 2)
                   .move({-0.4f, 0.58f, -0.86f})
                   .paint(palette::white));
    hut.append(solids::sphere(0.05f, 8).move({-0.18f, 0.6f, -0.92f}).paint(palette::sun));
    hut.append(solids::rounded_box({0.52f, 0.46f, 0.08f}, 0.03f, 2)
                   .move({0.5f, 0.9f, -0.86f})
                   .paint(palette::white));
    hut.append(
        solids::rounded_box({0.4f, 0.34f, 0.1f}, 0.03f, 2).move({0.5f, 0.9f, -0.87f}).paint(rgb(0xFFF1B0)));
    return hut;
}

MeshData hay_bale() {
    MeshData bale = solids::cylinder(0.5f, 0.8f, 0.12f, 20).turn(Vec3{0, 0, 90}).move({0, 0.5f, 0});
    return bale.paint(
        [](const Vertex& v) { return std::abs(v.position.x) > 0.38f ? rgb(0xF2C86A) : rgb(0xFFDC7E); });
}

constexpr Vec2 pond_size{3.2f, 2.1f};
constexpr Vec3 pond_at{-0.8f, 0, 14.8f};

/// Pond, hedges, trees and the barn beyond the fence, and what is in the yard.
MeshData farm_scenery(const Setting& setting) {
    const Colour leaves = rgb(0x5ACB5C), hedge_green = rgb(0x4DBE5A);
    MeshData scenery = barn().scale(0.9f).move({-1.2f, 0, 8.6f});
    // Hedgerows between the fields, with gaps for the track and the lane.
    using Line = std::pair<Vec2, Vec2>;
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
    scenery.append(crop_rows({{-13, -19}, {-1.6f, -10.2f}}, 0.8f, rgb(0xF2C85A)));
    scenery.append(crop_rows({{5, 12.4f}, {13, 24}}, 0.75f, rgb(0xF5CF5E)));
    scenery.append(crop_rows({{-10, 17.6f}, {-1.5f, 26}}, 0.7f, rgb(0x74C95E)));
    scenery.append(pond_edge(pond_size).move(pond_at));
    for (const Obstacle& obstacle : setting.obstacles)
        scenery.append(
            hay_bale().turn(Vec3{0, obstacle.at.x * 30, 0}).move({obstacle.at.x, 0, obstacle.at.y}));
    return scenery;
}

void add_farm(Object& root, const Setting& setting) {
    add_model(root, "Fence", fence(setting.yard + Vec2{0.4f}, 1.3f, rgb(0xC98A55), 0.0f), materials::satin());
    add_model(root, "Scenery", farm_scenery(setting).occlude_base(0.3f), materials::satin());
    add_model(root, "Pond", pond_water(pond_size), materials::gloss(), pond_at);
}

/// The fields round the farm: a cart track from the gate, a lane to the barn, and crops of other kinds.
std::vector<Patch> farm_patches() {
    const Colour track = rgb(0xE8C88E);
    return {
        {{{-0.8f, -40}, {0.8f, -7.2f}}, track},        {{{-1.9f, 7.2f}, {-0.5f, 8.0f}}, track},
        {{{2.6f, 7.6f}, {4.2f, 40}}, track},           {{{-13.4f, -19.4f}, {-1.2f, -9.8f}}, rgb(0xD9A55E)},
        {{{4.6f, 12}, {13.4f, 21.4f}}, rgb(0xB8884E)}, {{{-16, 12}, {2, 40}}, rgb(0xB4E27A)},
        {{{1.6f, -19.4f}, {16, -9.8f}}, rgb(0x9CDC72)}};
}

// --- The fields ---

MaterialPtr crop_material() {
    return make_material({.roughness = 0.7f, .softness = 0.5f});
}

MaterialPtr soil_material(const char* picture) {
    return materials::matte({}, load_texture(picture, {.repeats = true}));
}

std::vector<FieldDef> farm_fields() {
    const MaterialPtr material = crop_material(), soil = soil_material("harvester/stubble");
    const auto crop = [&](MeshData mesh, float reach, float height, Colour chaff, float turn_spread = 360) {
        return CropDef{make_mesh(std::move(mesh)), material, reach, height, chaff, turn_spread};
    };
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

/// The flower beds of the garden.
const std::vector<Obstacle> beds{{{2.4f, 3.5f}, 0.7f}, {{-2.5f, -3.3f}, 0.6f}};

std::vector<FieldDef> lawns() {
    std::vector<Vec3> clear_of;
    for (const Obstacle& bed : beds) clear_of.emplace_back(bed.at, bed.radius + 0.3f);
    const MaterialPtr material = crop_material(), soil = soil_material("harvester/lawn");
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

// --- The garden ---

MeshData picket_fence(Vec2 size) {
    MeshData pickets, rails;
    const Vec2 h = size / 2.0f;
    const auto side = [&](Vec2 from, Vec2 to) {
        const float length = glm::distance(from, to);
        const int count = static_cast<int>(std::round(length / 0.32f));
        const Vec2 along = glm::normalize(to - from);
        const float heading = to_degrees(std::atan2(along.x, along.y));
        for (int i = 0; i <= count; ++i) {
            const Vec2 p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count));
            MeshData picket = solids::extrude(svg_outline("M-0.09 0H0.09V-0.8L0 -0.94L-0.09 -0.8Z"),
                                              {.depth = 0.07f, .bevel = 0.02f, .bevel_steps = 1});
            pickets.append(picket.turn(Vec3{0, heading + 90, 0}).move({p.x, 0, p.y}));
        }
        const Vec2 middle = (from + to) / 2.0f;
        for (const float height : {0.25f, 0.62f})
            rails.append(solids::rounded_box({0.06f, 0.09f, length}, 0.02f, 1)
                             .turn(Vec3{0, heading, 0})
                             .move({middle.x, height, middle.y}));
    };
    side({-h.x, -h.y}, {h.x, -h.y});
    side({h.x, -h.y}, {h.x, h.y});
    side({h.x, h.y}, {-h.x, h.y});
    side({-h.x, h.y}, {-h.x, -h.y});
    return pickets.append(rails).paint(rgb(0xFFFDF8));
}

MeshData flower_bed(float radius) {
    MeshData bed = solids::cylinder(radius, 0.16f, 0.06f, 28).move({0, 0.08f, 0}).paint(rgb(0xB07A52));
    bed.append(solids::torus(radius, 0.08f, 28, 8).move({0, 0.12f, 0}).paint(rgb(0xE8E4EE)));
    for (int i = 0; i < 7; ++i) {
        const float angle = 137.5f * static_cast<float>(i), r = radius * 0.72f * std::sqrt((i + 0.5f) / 7.0f);
        const Vec2 at = direction_at(angle) * r;
        const Colour petal = palette::rainbow[i % 6];
        bed.append(solids::sphere(0.2f, 10).scale({1, 0.55f, 1}).move({at.x, 0.42f, at.y}).paint(petal));
        bed.append(solids::sphere(0.07f, 8).move({at.x, 0.5f, at.y}).paint(palette::sun));
        bed.append(
            solids::lathe({{0.015f, 0}, {0.01f, 0.2f}}, 4).move({at.x, 0.14f, at.y}).paint(rgb(0x4FB050)));
        bed.append(solids::sphere(0.16f, 8)
                       .scale({1, 0.4f, 1})
                       .move({at.x + 0.1f, 0.22f, at.y})
                       .paint(rgb(0x4FC86A)));
    }
    return bed;
}

constexpr Vec2 garden_pond_size{2.6f, 1.7f};
constexpr Vec3 garden_pond_at{0.7f, 0, 12.9f};

/// Box hedges, trees, flowering bushes and a pond round the garden, the shed, and the beds inside.
MeshData garden_scenery(const Setting& setting) {
    const Colour hedge_green = rgb(0x3FB45E);
    MeshData scenery = shed().move({-1.8f, 0, 7.7f});
    using Line = std::pair<Vec2, Vec2>;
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
    scenery.append(crop_rows({{-8, 12.4f}, {-1.6f, 18}}, 0.6f, rgb(0x74C95E)));
    // Stepping stones from the gate.
    for (int i = 0; i < 5; ++i)
        scenery.append(solids::cylinder(0.3f, 0.06f, 0.03f, 14)
                           .scale({1, 1, 0.8f})
                           .move({0.18f * static_cast<float>(i % 2) - 0.09f, 0.03f,
                                  -6.9f - 0.75f * static_cast<float>(i)})
                           .paint(rgb(0xE4E0EA)));
    for (const Obstacle& obstacle : setting.obstacles)
        scenery.append(flower_bed(obstacle.radius).move({obstacle.at.x, 0, obstacle.at.y}));
    return scenery;
}

void add_garden(Object& root, const Setting& setting) {
    add_model(root, "Fence", picket_fence(setting.yard + Vec2{0.4f}), materials::satin());
    add_model(root, "Scenery", garden_scenery(setting).occlude_base(0.25f), materials::satin());
    add_model(root, "Pond", pond_water(garden_pond_size), materials::gloss(), garden_pond_at);
}

/// A gravel walk and the neighbours' lawns and beds round the garden.
std::vector<Patch> garden_patches() {
    const Colour gravel = rgb(0xEADCC4);
    return {{{{-0.7f, -40}, {0.7f, -6.4f}}, gravel},       {{{-2.3f, 6.4f}, {-1.3f, 6.9f}}, gravel},
            {{{-14, 10.8f}, {14, 40}}, rgb(0xA8E07A)},     {{{-8.4f, 12}, {-1.2f, 18.4f}}, rgb(0xB8884E)},
            {{{-14, -40}, {-1.2f, -8.2f}}, rgb(0x9ADA72)}, {{{1.2f, -40}, {14, -8.2f}}, rgb(0x86D46C)}};
}

// --- The machine ---

MechineScript& add_machine(Object& root, const Setting& setting, bool is_mower) {
    const NavMeshPtr walkable = NavMesh::build(yard_ground(setting), setting.walkable);
    Object& machine = root.add_child("Machine", setting.start);
    auto& game = machine.add<MechineScript>();
    auto& agent = machine.add<NavAgent>(walkable, setting.driving);
    const MachineLook look = is_mower ? add_mower(machine, agent) : add_combine(machine, agent);
    machine.add<Body>({.is_kinematic = true});
    machine.add<Collider>(
        {.shape = shape::Box{look.reach_size}, .centre = look.reach_centre, .is_trigger = true});
    machine.add<ContactShadow>(is_mower ? 1.0f : 1.7f, Plane{axis::up, {}});
    game.agent = agent;

    const std::vector<Colour> chaff = is_mower ? std::vector{rgb(0x7EE05A), rgb(0x4FC452), rgb(0xB8F09A)}
                                               : std::vector{rgb(0xFFD96A), rgb(0xF2B84A), rgb(0xFFF0B0)};
    game.Harvestedparticle =
        machine.add_child("Chaff", look.mouth)
            .add<Particles>({.mesh = make_mesh(solids::rounded_box({1, 0.25f, 0.5f}, 0)),
                             .material = materials::silicone(),
                             .colours = chaff,
                             .burst = 6,
                             .plays_on_enable = false,
                             .life = {0.5f, 0.9f},
                             .size = {0.05f, 0.11f},
                             .speed = {1.5f, 3.2f},
                             .direction = is_mower ? Vec3{1, 0.6f, 0} : Vec3{0, 1, -0.3f},
                             .spread = 40,
                             .area = is_mower ? Vec3{0.1f, 0.1f, 0.6f} : Vec3{1.8f, 0.1f, 0.2f},
                             .gravity = {0, -7, 0},
                             .drag = 0.6f,
                             .spin = {200, 700}});
    game.harvestingSound = machine.add<AudioSource>(
        {.sound = is_mower ? mower_sound() : combine_sound(), .loops = true, .plays_on_enable = true});
    // A rustle now and then as the crops go in.
    game.crop_reached.subscribe(
        game, [&game, cut = is_mower ? grass_sound() : crop_sound(), last = -1.0f](Object&) mutable {
            if (game_time().now() - last < 0.09f) return;
            last = game_time().now();
            audio().play(cut, 0.7f);
        });
    return game;
}

void build_game(Object& root, const Setting& setting, std::vector<FieldDef> fields, bool is_mower) {
    add_camera(root, {.target = setting.view_target,
                      .pitch = 50,
                      .distance = 46,
                      .keeps_in_view = setting.view_keeps,
                      .backdrop_top = setting.backdrop_top,
                      .backdrop_bottom = setting.backdrop_bottom});
    add_light(root, {.towards = {-0.4f, 0.8f, -0.4f}, .reach = 17, .shadow_softness = 0.02f},
              setting.view_target);
    add_ground(root, setting);
    is_mower ? add_garden(root, setting) : add_farm(root, setting);

    Object& holder = root.add_child("Farm");
    MechineScript& game = add_machine(holder, setting, is_mower);
    game.steerable = layer_bit(ground_layer);
    game.Corpspos = setting.fields_at;
    for (const FieldDef& def : fields) game.Corps.push_back(field(def));

    Object& hud = add_hud(root);
    Object& confetti = add_confetti(hud);
    game.field_cleared.subscribe(confetti, [&confetti] { celebrate(confetti); });
    // The new field springs up.
    game.field_laid.subscribe(game, [](Object& field) {
        for (Object* crop : field.children()) {
            if (crop->tag != "crop") continue;
            Object& model = crop->child(0);
            const Vec3 size = model.local_scale();
            model.set_local_scale(size * Vec3{1, 0.05f, 1});
            scale_to(
                model, size,
                {.seconds = 0.35f, .ease = Ease::OutBack, .delay = 0.2f + 0.04f * crop->position().z + 0.3f});
        }
    });
    add_hint(hud, {.caption =
                       is_mower ? "Hold a finger on the lawn to mow" : "Hold a finger on the field to drive",
                   .at = {0.5f, 0.5f},
                   .to = Vec2{0.5f, 0.62f}});
}

}  // namespace

void build(Object& root) {
    const Setting farm{.yard = {10, 14},
                       .obstacles = {{{-4.2f, 6.2f}, 0.55f}, {{4.2f, -6.2f}, 0.55f}, {{4.2f, 6.3f}, 0.55f}},
                       .start = {0, 0, -5.8f},
                       .walkable = {.cell = 0.1f, .agent_radius = 0.9f, .agent_height = 2},
                       .driving = {.speed = 3.4f, .acceleration = 7, .turn_speed = 150, .drives = true},
                       .fields_at = {0, 0, 0.3f},
                       .grass = rgb(0x9BE07A),
                       .patches = farm_patches(),
                       .view_target = {0, 0, 1.7f},
                       .view_keeps = {10.6f, 15.6f},
                       .backdrop_top = rgb(0xBFE8FF),
                       .backdrop_bottom = rgb(0xE8F8D8)};
    build_game(root, farm, farm_fields(), false);
}

void build_mower(Object& root) {
    const Setting garden{.yard = {8.6f, 12.4f},
                         .obstacles = beds,
                         .start = {0, 0, -5.6f},
                         .walkable = {.cell = 0.08f, .agent_radius = 0.75f, .agent_height = 1.8f},
                         .driving = {.speed = 2.8f, .acceleration = 8, .turn_speed = 200, .drives = true},
                         .fields_at = {0, 0, 0},
                         .grass = rgb(0x8FDC70),
                         .patches = garden_patches(),
                         .view_target = {0, 0, 1.2f},
                         .view_keeps = {9.2f, 13.6f},
                         .backdrop_top = rgb(0xC4E8FF),
                         .backdrop_bottom = rgb(0xF0FFE4)};
    build_game(root, garden, lawns(), true);
}

}  // namespace games::harvester
