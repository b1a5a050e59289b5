/*
 * Builds two games from one recipe: a Setting names the wares, finish, pictures and sounds, and
 * build_game turns it into a room, shelves, particle bursts and throwable dishes. Each ware
 * becomes a Vessel, a whole mesh with its shards, which serves both the shelf display and a
 * Template that the controller copies at a tap. When a thrown dish meets the floor, its trigger
 * swaps the whole mesh for the pieces and raises `broke`, which runs scatter and then the burst.
 */
#include "games/presstoys/dishes/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/presstoys/dishes/sounds.hpp"
#include "games/presstoys/dishes/utensils.hpp"
#include "games/presstoys/dishes/wares.hpp"

namespace games::dishes {
namespace {

// The foot of the back wall is the origin.
constexpr float wall_width = 3.5f, camera_distance = 5.5f, camera_pitch = 23, floor_depth = 5;
constexpr float shelf_heights[] = {0.62f, 1.5f}, shelf_depth = 0.42f, shelved_scale = 0.68f;
constexpr int wares_to_a_shelf = 5;
/// Flying things meet the room, and not each other.
constexpr int room_layer = 9;
constexpr float shrinking_seconds = 0.2f;

// Glass that only reflected would look muddy against the dusk.
constexpr std::string_view lamplit = R"(
void paint(inout Surface s) {
    s.emission += to_linear(s.colour) * (1.0 - s.alpha) * 1.3;
})";

// There must be at least one ware, as the counter's picture uses the first and add_shelves takes a
// remainder by their number. The finish is shared by the thrown dishes, their shards and the wares
// on the shelves.
struct Setting {
    std::vector<Ware> wares;
    MaterialPtr finish;
    const char* wall;
    const char* floor;
    float floor_tile;
    Colour shelf;
    Sound crash, toss;
    const char* hint;
};

void add_solid(Object& room, const char* name, Vec3 centre, Vec3 size) {
    Object& solid = room.add_child(name, centre);
    // Dishes and pieces collide with this layer alone, so they would fall through a solid left off
    // it.
    solid.layer = room_layer;
    solid.add<Collider>({.shape = shape::Box{size}, .friction = 0.5f, .bounce = 0.32f});
}

SpriteRenderer& add_room(Object& root, const Setting& setting) {
    // The pane hung from this camera is 0.1 thick around a depth of 2.05, so its near face lies at
    // 2, the same as throw_depth in utensils.cpp. The two must change together.
    Camera& camera = add_camera(root, {.target = {0, 0.45f, 0},
                                       .pitch = camera_pitch,
                                       .distance = camera_distance,
                                       .keeps_in_view = {wall_width * 0.95f, 0},
                                       .top_margin = 0,
                                       .backdrop_bottom = palette::mist});
    // Every tap lands on this pane, just where a dish starts, so the dish leaves from under the finger.
    camera.object()
        .add_child("Pane", {0, 0, 2.05f})
        .add<Collider>({.shape = shape::Box{{4, 4, 0.1f}}, .is_trigger = true, .collides_with = 0});
    add_light(
        root,
        {.towards = {-0.36f, 0.78f, -0.52f}, .intensity = 1.15f, .reach = 3.4f, .shadow_softness = 0.022f},
        {0, 0.6f, -1.3f});

    Object& room = root.add_child("Room");
    // This box is 2 high around y = -1 and the wall's is 2 deep around z = 1, so their faces meet
    // at the origin. Both reach far past the visible width, to catch what strays sideways.
    add_solid(room, "Floor", {0, -1, 0}, {20, 2, 20});
    // utensilsTrigger breaks a dish on this tag. The wall has none, so a dish bounces off it and
    // breaks on the floor.
    room.find("Floor")->tag = "ground";
    add_solid(room, "Wall", {0, 3, 1}, {20, 6, 2});
    const MaterialPtr paving = materials::matte({}, load_texture(setting.floor, {.repeats = true}));
    add_model(room, "Paving",
              solids::ground({wall_width, floor_depth}, {1, 20})
                  .move({0, 0, -floor_depth / 2})
                  .map_box(setting.floor_tile)
                  .occlude([](const Vertex& vertex) {
                      // Darkens the last half unit before the wall, from 1 at z = -0.5 through 0.9
                      // at -0.25 to 0.8 at the wall's foot. The shade is set at vertices, which is
                      // why the ground is cut into strips.
                      return blend(1.0f, 0.8f, smooth_step(-0.5f, 0, vertex.position.z));
                  }),
              paving);
    // Stands 0.005 in front of the wall's face, so that it does not flicker against the backdrop.
    add_shadow_catcher(room, {wall_width, 2.2f}, {0, 1.1f, -0.005f}, -axis::forward);
    // The controller fits the camera to the width of this sprite when it starts.
    return add_sprite(
        room, "Backdrop",
        {.sprite = load_sprite(setting.wall).with_pivot({0.5f, 0}), .size = {wall_width, 0}, .order = -2000});
}

void add_shelves(Object& root, const Setting& setting, const std::vector<Vessel>& vessels) {
    constexpr float length = 2.75f, thickness = 0.07f;
    // Puts the plank's top at y = 0 and its back edge at z = 0, so a shelf is placed by the height
    // that its wares stand at.
    MeshData plank = solids::rounded_box({length, thickness, shelf_depth}, 0.03f, 3)
                         .move({0, -thickness / 2, -shelf_depth / 2});
    for (const float x : {-1.05f, 1.05f})
        plank.append(solids::cylinder(0.2f, 0.06f, 0.02f, 20).turn(Vec3{0, 0, 90}).move({x, -0.2f, 0}));
    const MeshPtr mesh = make_mesh(plank.map_box(2));
    const MaterialPtr wood = materials::satin(setting.shelf, textures::wood());
    for (std::size_t next = 0; const float height : shelf_heights) {
        Object& shelf = add_model(root, "Shelf", mesh, wood, {0, height, 0});
        for (int i = 0; i < wares_to_a_shelf; ++i) {
            // `next` runs on from shelf to shelf, and the remainder starts the kinds again when
            // they run out.
            const std::size_t kind = next++ % vessels.size();
            Object& ware = add_model(shelf, "Shelved", vessels[kind].whole, setting.finish);
            ware.set_local_euler({setting.wares[kind].tilt, 0, 0}).set_local_scale(shelved_scale);
            // Centres each ware in its own fifth of the plank, drawn in by 0.96: the first stands
            // at 2.75 * (0.1 - 0.5) * 0.96 = -1.056 and the last at 1.056.
            const float x = length * ((static_cast<float>(i) + 0.5f) / wares_to_a_shelf - 0.5f) * 0.96f;
            // Finds how far the tilted and scaled ware reaches below the shelf's top, so it has to
            // be measured after the turn and before the move. A foot of -0.1 lifts the ware by
            // 0.1, and one that does not reach below the top is left at its height.
            float foot = 0;
            for (const Vertex& vertex : vessels[kind].whole->data().vertices)
                foot = std::min(foot, ware.to_world(vertex.position).y - height);
            ware.move_by({x, -foot, -shelf_depth / 2});
        }
        // Shifts the pattern, so that the same kinds need not stand above each other. With five
        // kinds, the first shelf shows 0 to 4 and the second starts at 8 % 5 = 3.
        next += 3;
    }
}

/// Sends the pieces skittering apart, and shrinks them just before they go.
void scatter(Object& dish) {
    // What is left of the dish would only get in their way.
    dish.get<Collider>().set_enabled(false);
    // Holds the dish where it broke, while its children fly off with bodies of their own.
    dish.get<Body>().is_kinematic = true;
    Random& random = decoration_rng();
    for (Object* piece : dish.children()) {
        // Flattened to the floor plane, so the throw is mostly sideways. The small random part
        // gives a direction even to a piece right above the dish's middle.
        const Vec3 away =
            unit((piece->position() - dish.position()) * Vec3{1, 0, 1} + random.in_sphere() * 0.12f);
        // The trigger adds these bodies before it raises `broke`, and this relies on that order.
        auto& body = piece->get<Body>();
        // The spin given below can reach 14, so the cap has to be higher than that.
        body.max_angular_speed = 18;
        body.angular_drag = 1;
        body.velocity = away * random.between(0.5f, 1.6f) + Vec3{0, random.between(0.6f, 2.7f), 0.15f};
        body.angular_velocity = random.in_sphere() * 14.0f;
        // Scales the shard inside the piece and leaves the piece with its collider alone. The
        // shard must therefore be the first child. Shrinking starts at 1 - 0.2 = 0.8 seconds and
        // ends as the dish is destroyed.
        scale_to(piece->child(0), Vec3{0.01f},
                 {.seconds = shrinking_seconds,
                  .ease = Ease::InQuad,
                  .delay = utensilsTrigger::seconds_in_pieces - shrinking_seconds});
    }
}

/// The hook for a crash at a point, in a ware's colour.
using Burst = std::function<void(Vec3, Colour)>;

Burst add_bursts(Object& root) {
    auto& chips = root.add_child("Chips").add<Particles>(
        {.mesh = make_mesh(solids::sphere(1, 4).scale({1, 0.3f, 0.6f}).facet()),
         .material = materials::gloss(),
         .life = {0.5f, 0.8f},
         .size = {0.02f, 0.05f},
         .speed = {1.8f, 4},
         .spread = 62,
         .gravity = Physics::default_gravity,
         .spin = {300, 900}});
    auto& dust = root.add_child("Dust").add<Particles>({.sprites = {sprites::glow()},
                                                        .colours = {palette::white.with_alpha(0.45f)},
                                                        .life = 0.45f,
                                                        .size = {0.25f, 0.4f},
                                                        .speed = {1, 2},
                                                        .spread = 85,
                                                        .drag = 5,
                                                        .end_size = 2,
                                                        .fade_out = 0.9f});
    auto& glints = root.add_child("Glints").add<Particles>(twinkles(0.17f));
    // Holds references to the three emitters, which belong to the root, so copies of the hook may
    // be kept for as long as the scene lives.
    return [&chips, &dust, &glints](Vec3 point, Colour colour) {
        chips.emit_at(point, 16, colour);
        chips.emit_at(point, 12, colour.lighter(0.85f));
        // Raised by 0.2, half the largest starting size, so that a new puff does not sink into the
        // floor.
        dust.emit_at(point + axis::up * 0.2f, 5);
        glints.emit_at(point + axis::up * 0.2f, 7);
    };
}

Template dish_template(const Ware& ware, const Vessel& vessel, const Setting& setting, const Burst& burst) {
    // A dish is made with no rotation, so its tilt goes into the meshes.
    const Quat tilt = euler(ware.tilt - 12, 0, 0);
    // Turns a copy of the mesh data, because the shelves still use the untilted mesh.
    const auto tilted = [&](const MeshPtr& mesh) { return make_mesh(MeshData(mesh->data()).turn(tilt)); };
    const MeshPtr whole = tilted(vessel.whole);
    std::vector<shape::Box> boxes;
    // A box around a curved shard reaches past its edges, so it is cut to 0.7 of the size. Boxes
    // are worked out once here, and not at each throw, and share their index with the shards.
    for (const Vessel::Shard& shard : vessel.shards) boxes.push_back({shard.mesh->bounds().size() * 0.7f});

    // The maker runs at later throws, when this function's arguments may be gone, so it captures
    // copies of them.
    return {ware.name, [=, shards = vessel.shards, hull = shape::Hull::of(whole->data()),
                        finish = setting.finish, crash = setting.crash](Object& dish) {
                dish.add<MeshRenderer>(whole, finish);
                dish.add<Body>();
                dish.add<Collider>({.shape = hull, .collides_with = layer_bit(room_layer)});
                // Left disabled, since enabling it at the break is what plays the crash.
                dish.add<AudioSource>({.sound = crash, .pitch = ware.pitch, .plays_on_enable = true})
                    .set_enabled(false);
                dish.add<utensilRandomRotation>().rotationFactor = 6;
                dish.add<utensilsTrigger>().broke.subscribe(
                    [&dish, burst, colour = ware.colour](const Contact& contact) {
                        scatter(dish);
                        burst(contact.point(), colour);
                    });
                for (std::size_t i = 0; i < shards.size(); ++i) {
                    // Turning both the centre and the piece by the tilt lines the shards up with
                    // the tilted whole. Pieces have no Body yet, and stay hidden until the trigger
                    // adds one and activates them.
                    Object& piece = dish.add_child("Piece", tilt * shards[i].centre).set_local_rotation(tilt);
                    piece.set_active(false);
                    piece.add<Collider>({.shape = boxes[i], .collides_with = layer_bit(room_layer)});
                    add_model(piece, "Shard", shards[i].mesh, finish);
                }
            }};
}

void build_game(Object& root, const Setting& setting) {
    // A tumbling dish is posed every frame, and so is not drawn between steps: give it one step a frame.
    game_time().step = frame_seconds;
    auto& manager = root.add<utensilsController>();
    manager.force = 2.3f;
    manager.sr = add_room(root, setting);
    manager.parentobj = root.add_child("Thrown");
    manager.thrown.subscribe([toss = setting.toss] { audio().play(toss); });

    const Burst burst = add_bursts(root);
    std::vector<Vessel> vessels;
    // The reference from emplace_back is used within the same call, so it does no harm that the
    // vector may move its elements as it grows.
    for (const Ware& ware : setting.wares)
        manager.dishes.push_back(
            dish_template(ware, vessels.emplace_back(make_vessel(ware.shape)), setting, burst));
    // Needs the finished list, with one vessel for each ware in the same order.
    add_shelves(root, setting, vessels);

    Object& hud = add_hud(root);
    // The portrait's function keeps its own pointer to the mesh, because `vessels` ends with this
    // function.
    manager.counterText = add_counter(
        hud, "Counter",
        portrait([first = vessels.front().whole] { return first->data(); },
                 {.turn = {setting.wares.front().tilt, 0, -20}, .texture = setting.finish->texture}));
    add_hint(hud, {.caption = setting.hint, .at = {0.5f, 0.36f}, .caption_height = 200});
}

}  // namespace

void build(Object& root) {
    build_game(root, {.wares = crockery(),
                      .finish = make_material({.roughness = 0.14f,
                                               .softness = 0.7f,
                                               .texture = load_texture("dishes/glazes", {.repeats = true})}),
                      .wall = "dishes/kitchen",
                      .floor = "dishes/tiles",
                      .floor_tile = 0.95f,
                      .shelf = rgb(0xF2B273),
                      .crash = china_crash(),
                      .toss = whoosh_sound(),
                      .hint = "Tap to throw a dish."});
}

void build_bottles(Object& root) {
    const MaterialPtr glass = materials::glass({});
    // Adds the glass's own colour as light, by how clear it is: at alpha 0.4 that is 0.6 * 1.3 =
    // 0.78 of the colour, and at alpha 1 nothing.
    glass->surface_code = lamplit;
    glass->texture = load_texture("dishes/labels", {.repeats = true});
    build_game(root, {.wares = bottles(),
                      .finish = glass,
                      .wall = "dishes/yard",
                      .floor = "dishes/cobbles",
                      .floor_tile = 1.3f,
                      .shelf = rgb(0xD98A5A),
                      .crash = glass_crash(),
                      .toss = hoot_sound(),
                      .hint = "Tap to throw a bottle."});
}

}  // namespace games::dishes
