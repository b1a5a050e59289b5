/*
 * Assembles both games from one recipe, with a Setting for the numbers that differ and a flag for
 * the choice of machine, scenery and sounds. The machine is built round its script: the agent
 * walks a mesh made from the yard, the trigger takes its size from the model, and the script is
 * then handed the agent, particles and sound that it drives. Sounds, confetti and the springing up
 * of crops hang on the script's events, so the script itself knows nothing of them.
 */
#include "games/cuttoys/harvester/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/cuttoys/harvester/crops.hpp"
#include "games/cuttoys/harvester/machines.hpp"
#include "games/cuttoys/harvester/mechine_script.hpp"
#include "games/cuttoys/harvester/scenery.hpp"
#include "games/cuttoys/harvester/sounds.hpp"
#include "games/cuttoys/harvester/yards.hpp"

namespace games::harvester {
namespace {

// Never shown: it exists for the nav mesh to be built from. Each obstacle becomes a post from y =
// 0 to 2, which the agent then has to go round. The y of an obstacle's place is z in the world.
MeshData yard_ground(const Setting& setting) {
    MeshData scene = solids::ground(setting.yard, {10, 14});
    for (const Obstacle& obstacle : setting.obstacles)
        scene.append(solids::cylinder(obstacle.radius, 2, 0, 16).move({obstacle.at.x, 1, obstacle.at.y}));
    return scene;
}

Object& add_ground(Object& root, const Setting& setting) {
    // At 30 by 50, far larger than the yard, as the view takes in ground that the machine cannot
    // reach.
    MeshData grass = meadow({{-15, -22}, {15, 28}}, setting.grass, setting.patches);
    Object& ground = add_model(root, "Ground", std::move(grass), materials::matte({}, textures::grass()));
    ground.get<MeshRenderer>().material->texture_scale = Vec2{1};
    // The meadow fills the screen, so it takes no shadow map: soft blots ground what stands on it.
    ground.get<MeshRenderer>().material->takes_shadow = false;
    for (const Obstacle& obstacle : setting.obstacles)
        ground.add_child("Shadow", {obstacle.at.x, 0.01f, obstacle.at.y})
            .add<ContactShadow>(obstacle.radius * 1.5f, Plane{axis::up, {}});
    // Picks for steering are limited to this layer, so a crop under the finger does not get in the
    // way.
    ground.layer = ground_layer;
    // The box is 1 thick with its middle at -0.5, which puts its top at y = 0, level with the
    // grass. It is wider than the meadow, so a finger near the edge of the screen still finds a
    // point.
    ground.add<Collider>({.shape = shape::Box{{80, 1, 80}}, .centre = {0, -0.5f, 0}});
    return ground;
}

// --- The machine ---

MechineScript& add_machine(Object& root, const Setting& setting, bool is_mower) {
    // Built from the yard and not from the meadow, which is what keeps the machine from driving
    // off.
    const NavMeshPtr walkable = NavMesh::build(yard_ground(setting), setting.walkable);
    Object& machine = root.add_child("Machine", setting.start);
    auto& game = machine.add<MechineScript>();
    auto& agent = machine.add<NavAgent>(walkable, setting.driving);
    const MachineLook look = is_mower ? add_mower(machine, agent) : add_combine(machine, agent);
    // Kinematic, as the agent moves it and no force should.
    machine.add<Body>({.is_kinematic = true});
    machine.add<Collider>(
        {.shape = shape::Box{look.reach_size}, .centre = look.reach_centre, .is_trigger = true});
    machine.add<ContactShadow>(is_mower ? 1.0f : 1.7f, Plane{axis::up, {}});
    game.agent = agent;

    const std::vector<Colour> chaff = is_mower ? std::vector{rgb(0x7EE05A), rgb(0x4FC452), rgb(0xB8F09A)}
                                               : std::vector{rgb(0xFFD96A), rgb(0xF2B84A), rgb(0xFFF0B0)};
    // The script plays one burst of six pieces for each crop reached. The source is stretched
    // along the cutting edge: across the header of the combine, which throws upwards and a little
    // back, and along the side of the mower, which throws out to +x.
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
            // Crops reached close together share one sound. If they come at 0, 0.05 and 0.1
            // seconds, the first and the third are heard. Starting from -1 lets the very first
            // crop through.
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

    // Fields are laid under the machine's parent, so this holds the field in play along with the
    // machine.
    Object& holder = root.add_child("Farm");
    MechineScript& game = add_machine(holder, setting, is_mower);
    // Without this, the default mask would let a finger pick things on other layers too.
    game.steerable = layer_bit(ground_layer);
    game.Corpspos = setting.fields_at;
    for (const FieldDef& def : fields) game.Corps.push_back(field(def));

    Object& hud = add_hud(root);
    Object& confetti = add_confetti(hud);
    game.field_cleared.subscribe(confetti, [&confetti] { celebrate(confetti); });
    // The new field springs up.
    game.field_laid.subscribe(game, [](Object& field) {
        for (Object* crop : field.children()) {
            // A field may have children other than crops, and those must not be flattened.
            if (crop->tag != "crop") continue;
            // Only the model inside is scaled; the crop object keeps its own scale.
            Object& model = crop->child(0);
            // Read before the model is flattened, since this is the size that it has to grow back
            // to.
            const Vec3 size = model.local_scale();
            model.set_local_scale(size * Vec3{1, 0.05f, 1});
            // The delay is 0.5 seconds at z = 0 and changes by 0.04 for each unit, so the growth
            // runs as a wave towards +z: a crop at z = -5 starts after 0.3 seconds, one at z = 5
            // after 0.7.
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
    // The agent's radius keeps the machine's middle 0.9 inside the yard, so at most 4.1 out in x.
    // The cutting box reaches 1.25 further, to 5.35, and so covers the yard up to its edge. A
    // larger radius or a narrower box would leave crops near the edge out of reach.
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
    // A smaller yard than the farm's, with a slower machine that turns more quickly, and finer nav
    // cells to suit.
    const Setting garden{.yard = {8.6f, 12.4f},
                         .obstacles = garden_beds,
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
