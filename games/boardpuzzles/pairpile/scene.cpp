#include "games/boardpuzzles/pairpile/scene.hpp"

#include "games/boardpuzzles/pairpile/match_manager.hpp"
#include "games/boardpuzzles/pairpile/sounds.hpp"
#include "games/boardpuzzles/pairpile/toys.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::pairpile {
namespace {

constexpr float slot_far_edge = -9.6f, slot_x = 1.7f, slot_height = 1, tray_top = 0.3f, well_radius = 1;
/// The wood round the two wells of the slot tray.
constexpr Vec2 slot_tray_margin{1.1f, 0.4f};
constexpr float flight_speed = 15;
constexpr float heap_middle_z = -0.4f, heap_drop_z = -1.6f;
/// The view's width and height round its target on the tallest screen, and how far it looks down.
constexpr Vec2 least_view{8.6f, 18.8f};
constexpr float view_pitch = 58, view_distance = 40, view_target_z = -3.5f;
/// The felt reaches past every place that a drag can carry a piece to; on a wider screen it widens.
constexpr Vec2 narrowest_felt_half{3.6f, 8.0f};
constexpr float rim_width = 0.5f;
/// How far out from the middle of the felt the heap is poured, as a share of the felt.
constexpr Vec2 heap_share{0.66f, 0.45f};
/// The most that toys and slots grow on a squat screen.
constexpr float most_growth = 1.5f;

/// How the table is laid out on this screen. The view takes in the whole depth of the tray, so on a
/// screen squatter than the tallest it would show the toys smaller; there the toys, the heap and the
/// slots grow instead.
struct Room {
    float growth = 1;
    /// Half the felt's width and depth, and how far out the heap is poured.
    Vec2 felt, heap;
    Vec2 slot_tray;
    float slot_z = 0;
    Vec3 view_target;
    Vec2 view;
};

Room room_for(Vec2 screen_size) {
    const Vec2 free = screen_size - Vec2{0, kit::hub_bar_height};
    constexpr float tallest_shape = 1080 / (2520 - kit::hub_bar_height);
    Room room;
    room.growth = std::clamp(free.x / free.y / tallest_shape, 1.0f, most_growth);
    // The slot tray grows towards the eye, and the view reaches that much further.
    room.slot_tray = 2.0f * Vec2{slot_x + well_radius, well_radius} * room.growth + 2.0f * slot_tray_margin;
    const float deeper = 2 * well_radius * (room.growth - 1);
    room.slot_z = slot_far_edge - room.slot_tray.y / 2;
    room.view_target = {0, 0, view_target_z - deeper / 2};
    room.view = least_view + Vec2{0, deeper * std::sin(glm::radians(view_pitch))};
    // The felt is as wide as the view allows, so that the tray fills the screen at every shape. Its
    // near edge is the nearest to the eye, and looks the largest.
    const float view_width = std::max(room.view.x, room.view.y * free.x / free.y);
    const float near_z = heap_middle_z - narrowest_felt_half.y;
    const float nearer = (near_z - room.view_target.z) * std::cos(glm::radians(view_pitch));
    const float enlarged = view_distance / (view_distance + nearer);
    const float half = (view_width / 2 / enlarged) - rim_width - 0.25f;
    room.felt = {std::max(narrowest_felt_half.x, half), narrowest_felt_half.y};
    // Larger toys are poured deeper into the tray, so that they lie as loosely as on a phone.
    room.heap = room.felt * Vec2{heap_share.x, std::min(heap_share.y * room.growth, 0.65f)};
    return room;
}

/// How much wider than on a phone of the common 9:16 shape the heap is poured and the toys come back.
float spread_of(const Room& room) {
    constexpr Vec2 common_screen{1080, 1920};
    return std::max(1.0f, room.felt.x / room_for(common_screen).felt.x);
}
/// The kinds in each pile, by their place in `toys()`.
const std::vector<std::vector<int>> piles{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                          {8, 9, 10, 11, 12, 13, 14, 0, 1, 4, 6, 5},
                                          {6, 14, 7, 5, 1, 11, 8, 3, 2, 12, 13, 4}};

struct Kind {
    std::string name;
    MeshPtr mesh;
    shape::Hull hull;
};

/// Sounds a knock, as loud as it was hard.
class Knock : public Behaviour {
public:
    explicit Knock(Sound knock) : knock_(std::move(knock)) {}

    void on_contact(const Contact& contact) override {
        const float force =
            fraction_between(1.5f, 10, std::abs(glm::dot(contact.relative_velocity, contact.normal)));
        if (force > 0) audio().play(knock_, 0.6f * std::sqrt(force));
    }

private:
    Sound knock_;
};

/// Where the post of a slot is in the way of a finger, the press goes to the piece in the slot.
class SlotPress : public Behaviour {
public:
    SlotPress(D3MatchingGameManager& manager, bool is_slot_one)
        : manager_(manager), is_slot_one_(is_slot_one) {}

    void on_press() override {
        const Ref<Object>& held = is_slot_one_ ? manager_->One : manager_->Two;
        pressed_ = held ? held->try_get<MoveController>() : nullptr;
        if (pressed_) pressed_->on_press();
    }
    void on_hold() override {
        if (pressed_) pressed_->on_hold();
    }
    void on_release() override {
        if (pressed_) pressed_->on_release();
        pressed_ = nullptr;
    }

private:
    Ref<D3MatchingGameManager> manager_;
    bool is_slot_one_;
    Ref<MoveController> pressed_;
};

void add_piece(Object& pile, const Kind& kind, int copy, const MaterialPtr& vinyl, Vec3 place,
               const Sound& knock, float growth) {
    Object& piece = pile.add_child(fmt::format("{}{}", kind.name, copy), place);
    piece.tag = kind.name;
    piece.set_local_rotation(rng().rotation());
    piece.add<Body>({.mass = 1, .angular_drag = 0.8f});
    piece.add<Collider>({.shape = kind.hull, .friction = 0.75f, .bounce = 0.08f});
    auto& mover = piece.add<MoveController>();
    mover.moveSpeed = flight_speed;
    piece.add<ContactShadow>(1.05f * growth, Plane{axis::up, {}});
    piece.add<Knock>(knock);
    add_model(piece, "Look", kind.mesh, vinyl);
}

Template pile_template(int number, const std::vector<Kind>& kinds, const MaterialPtr& vinyl,
                       const Sound& knock, const Room& room) {
    return {fmt::format("Pile{}", number), [number, kinds, vinyl, knock, room](Object& pile) {
                pile.add<AudioSource>({.sound = pour_sound(), .plays_on_enable = true});
                // Poured over most of the tray from a little height, in rows that overlap as they
                // tumble: a heap as wide as the tray, in which every toy can be seen and reached.
                constexpr int columns = 4, rows = 6;
                const Vec2 heap_reach = room.heap;
                const Vec2 step{heap_reach.x * 2 / (columns - 1), heap_reach.y * 2 / (rows - 1)};
                std::vector<Vec3> places;
                for (int i = 0; i < columns * rows; ++i) {
                    const int column = i % columns, row = i / columns;
                    const float x = -heap_reach.x + static_cast<float>(column) * step.x +
                                    rng().between(-0.35f, 0.35f) * step.x;
                    const float z = heap_drop_z - heap_reach.y + static_cast<float>(row) * step.y +
                                    rng().between(-0.35f, 0.35f) * step.y;
                    const float y = (1.4f + static_cast<float>((column + row) % 3) * 0.9f) * room.growth;
                    places.push_back({x, y, z});
                }
                rng().shuffle(places);
                std::size_t next = 0;
                for (const int index : piles.at(static_cast<std::size_t>(number))) {
                    for (const int copy : {1, 2})
                        add_piece(pile, kinds.at(static_cast<std::size_t>(index)), copy, vinyl,
                                  places.at(next++), knock, room.growth);
                }
            }};
}

/// The kind, large, for a moment where the pair vanished.
Template show_template(const Kind& kind, const MaterialPtr& vinyl) {
    return {kind.name, [kind, vinyl](Object& show) {
                show.tag = kind.name;
                Object& look = add_model(show, "Look", kind.mesh, vinyl);
                look.add<Animator>(
                    Clip(0.5f)
                        .scale(look, {{0, Vec3{0.6f}},
                                      {0.18f, Vec3{1.9f}, Ease::OutBack},
                                      {0.5f, Vec3{0.2f}, Ease::InBack}})
                        .rotation(look, {{0, {-45, 0, 0}}, {0.5f, {-45, 240, 0}, Ease::OutCubic}}));
                ParticlesDef sparkle = twinkles(0.5f);
                sparkle.burst = 24;
                show.add_child("Twinkles").add<Particles>(sparkle);
            }};
}

Template burst_template() {
    return {"Burst", [](Object& burst) {
                burst.add<particledie>();
                burst.add<Particles>({.sprites = {sprites::sparkle(), sprites::disc()},
                                      .colours = {std::begin(palette::rainbow), std::end(palette::rainbow)},
                                      .burst = 70,
                                      .life = {0.12f, 0.2f},
                                      .size = {0.15f, 0.4f},
                                      .speed = {8, 22},
                                      .drag = 3,
                                      .end_size = 0.4f,
                                      .order = 50});
                SpriteRenderer& flash = add_sprite(
                    burst, "Flash",
                    {.sprite = sprites::glow(), .size = Vec2{4}, .colour = palette::white, .additive = true});
                flash.object().add<Animator>(
                    Clip(0.2f)
                        .scale(flash.object(), {{0, Vec3{0.3f}}, {0.2f, Vec3{1.4f}, Ease::OutCubic}})
                        .colour(flash, flash.colour, {{0, palette::white}, {0.2f, palette::clear}}));
            }};
}

Animator& add_marker(Object& target, const std::string& parameter, float pulse) {
    return target.add<Animator>()
        .add_state("Rest", Clip().scale(target, {{0, Vec3{1}}}))
        .add_state("Pulse", Clip(0.35f).scale(target, {{0, Vec3{1}},
                                                       {0.15f, Vec3{pulse}, Ease::OutQuad},
                                                       {0.35f, Vec3{1}, Ease::OutBack}}))
        .add_transition({.from = "Rest", .to = "Pulse", .conditions = {when::is_true(parameter)}})
        .add_transition({.from = "Pulse", .to = "Rest", .conditions = {when::is_false(parameter)}});
}

void add_table(Object& root, Vec2 heap_half) {
    add_model(root, "Table", solids::ground({40, 60}).map_box(6),
              materials::satin(rgb(0xF0C090), textures::wood()), {0, -0.02f, -4});
    root.add_child("TableTop", {0, -0.5f, -4}).add<Collider>({.shape = shape::Box{{40, 1, 60}}});

    // The tray that holds the heap; its rims stop a piece in flight.
    const MaterialPtr felt = materials::matte(rgb(0x7FD8C4), textures::felt());
    add_model(root, "Felt",
              solids::rounded_box({2 * heap_half.x + 0.7f, 0.1f, 2 * heap_half.y + 0.7f}, 0.05f).map_box(4),
              felt, {0, 0.0f, heap_middle_z});
    // A border of paler felt stitched round the inside of the rims.
    const Vec2 piping_outer{2 * heap_half.x - 0.1f, 2 * heap_half.y - 0.1f};
    add_model(root, "Piping",
              solids::extrude(rounded_outline(piping_outer, 0.5f),
                              {.depth = 0.03f, .holes = {rounded_outline(piping_outer - 0.5f, 0.3f)}})
                  .turn(Vec3{90, 0, 0}),
              materials::matte(rgb(0xB8F0E2), textures::felt()), {0, 0.065f, heap_middle_z});
    const MaterialPtr rim = materials::gloss(palette::violet.lighter(0.15f));
    struct Rim {
        Vec3 centre, size;
        bool stops_flights = true;
    };
    const float far = heap_middle_z + heap_half.y, near = heap_middle_z - heap_half.y;
    for (const Rim& side :
         {Rim{{-heap_half.x - 0.25f, 0.6f, heap_middle_z}, {0.5f, 1.2f, 2 * heap_half.y + 1}},
          Rim{{heap_half.x + 0.25f, 0.6f, heap_middle_z}, {0.5f, 1.2f, 2 * heap_half.y + 1}},
          Rim{{0, 0.6f, far + 0.25f}, {2 * heap_half.x + 1, 1.2f, 0.5f}},
          // Kept low, for the flights to the slots pass over it; one that brushes it flies on.
          Rim{{0, 0.16f, near - 0.2f}, {2 * heap_half.x + 1, 0.32f, 0.4f}, false}}) {
        Object& wall = add_model(
            root, "Rim", solids::rounded_box(side.size, std::min(0.24f, side.size.y / 2)), rim, side.centre);
        if (side.stops_flights) wall.tag = "wall";
        wall.add<Collider>({.shape = shape::Box{side.size}, .friction = 0.4f});
    }
}

void add_slots(Object& root, D3MatchingGameManager& manager, const Room& room) {
    const MaterialPtr wood = materials::satin(rgb(0xE8A868), textures::wood());
    const float apart = slot_x * room.growth, well = well_radius * room.growth, slot_z = room.slot_z;
    const Vec2 tray = room.slot_tray;
    std::vector<Outline> wells;
    for (const float side : {-1.0f, 1.0f})
        wells.push_back(transformed(circle_outline(well), {1, 1}, {side * apart, 0}));
    add_model(root, "SlotTray",
              solids::extrude(rounded_outline(tray, tray.y * 0.39f),
                              {.depth = tray_top, .bevel = 0.1f, .holes = wells})
                  .turn(Vec3{90, 0, 0})
                  .map_box(3),
              wood, {0, tray_top / 2, slot_z});
    root.add_child("SlotTrayBase", {0, tray_top / 2, slot_z})
        .add<Collider>({.shape = shape::Box{{tray.x, tray_top, tray.y}}});
    // Each well is lined with velvet and rimmed with a gilt ring.
    const MaterialPtr velvet = materials::satin(palette::coral.lighter(0.2f), textures::felt());
    const MaterialPtr gilt = materials::metal(rgb(0xF2C45A), 0.2f);
    for (const float side : {-1.0f, 1.0f}) {
        add_model(root, "Well", solids::cylinder(well + 0.02f, 0.06f).map_box(2), velvet,
                  {side * apart, 0.03f, slot_z});
        add_model(root, "WellRing", solids::torus(well + 0.02f, 0.09f * room.growth, 48, 12), gilt,
                  {side * apart, tray_top, slot_z});
    }

    const auto add_slot = [&](const char* name, const char* tag, float side) -> Object& {
        Object& slot = root.add_child(name, {side * apart, slot_height * room.growth, slot_z});
        // A thin post up the middle of the slot: every piece that sits there wraps round it, and
        // none on its way to the other slot brushes it.
        Object& volume = slot.add_child("Volume");
        volume.tag = tag;
        volume.add<Collider>({.shape = shape::Box{{0.3f, 2 * room.growth, 0.3f}}, .is_trigger = true});
        volume.add<SlotPress>(manager, tag == std::string_view("firstposition"));
        return slot;
    };
    manager.firstpos = add_slot("SlotOne", "firstposition", -1);
    manager.secpos = add_slot("SlotTwo", "secondposition", 1);
    manager.finalpos = root.add_child("FinalPosition", {0, 1.6f * room.growth, slot_z});
    manager.effectpos = manager.finalpos;
    manager.newone = root.add_child("NewOne");
    manager.newtwo = root.add_child("NewTwo");
    manager.anim2 = add_marker(*root.find("SlotTray"), "sizedec2", 1.05f);
}

/// Toys that were put away beside the slot tray, where the table shows on either side of it: a stack
/// of wooden blocks, and a spinning top with marbles. They are only scenery, with nothing to touch.
void add_props(Object& root, const Room& room) {
    const float tray_half_width = room.slot_tray.x / 2, slot_z = room.slot_z;
    const float beside = room.felt.x + rim_width - tray_half_width;
    if (beside < 2) return;
    const float size = std::min(beside * 0.42f, 1.3f * room.growth),
                middle = tray_half_width + beside * 0.36f;
    const MaterialPtr lacquer = materials::gloss();
    MeshData blocks;
    const Colour block_colours[] = {palette::coral, palette::sky, palette::sun};
    for (int i = 0; i < 3; ++i) {
        const float edge = size * (i == 2 ? 0.75f : 0.9f);
        const Vec3 at = i < 2 ? Vec3{(static_cast<float>(i) - 0.5f) * size * 1.02f, edge / 2, 0}
                              : Vec3{0, size * 0.9f + edge / 2, 0};
        blocks.append(solids::rounded_box(Vec3{edge}, edge * 0.14f)
                          .turn(Vec3{0, static_cast<float>(i) * 17 - 12, 0})
                          .move(at)
                          .paint(block_colours[i]));
    }
    add_model(root, "Blocks", std::move(blocks), lacquer, {-middle, 0, slot_z + 0.5f});
    MeshData top = solids::lathe(smooth_path<Vec2>({{0.001f, 0},
                                                    {0.18f, 0.12f},
                                                    {0.62f, 0.42f},
                                                    {0.66f, 0.55f},
                                                    {0.3f, 0.78f},
                                                    {0.08f, 0.86f},
                                                    {0.07f, 1.2f},
                                                    {0.001f, 1.22f}},
                                                   3),
                                 40);
    top.paint([](const Vertex& vertex) {
        // Painted in bands round its belly, with a violet handle.
        constexpr Colour bands[] = {palette::coral, palette::sun, palette::sky, palette::white};
        const float height = vertex.position.y;
        return height > 0.84f ? palette::violet : bands[static_cast<int>(height * 9) % 4];
    });
    add_model(root, "SpinningTop", top.scale(Vec3{size}), lacquer, {middle - 0.2f * size, 0, slot_z + 0.6f})
        .set_local_euler({8, 0, -10});
    for (const Vec3 marble : {Vec3{0.55f, 0, -0.5f}, Vec3{0.75f, 0, 0.55f}}) {
        const float radius = 0.22f * size;
        add_model(root, "Marble", solids::sphere(radius, 20), materials::glass(palette::mint.lighter(0.2f)),
                  Vec3{middle, radius, slot_z} + marble * size);
    }
}

void add_return_points(Object& root, float spread) {
    Object& points = root.add_child("points");
    // Round the edge of the heap, so that what comes back drops beside it.
    for (const Vec3 at : {Vec3{-2, 4.5f, -4}, Vec3{2, 4.5f, -4}, Vec3{0, 4.5f, 0}, Vec3{-2, 4.5f, 3},
                          Vec3{2, 4.5f, 3}, Vec3{0, 4.5f, 5.5f}})
        points.add_child("Point", Vec3{at.x * spread, at.y, at.z + heap_middle_z});
}

void add_sounds(Object& root, D3MatchingGameManager& manager) {
    manager.sound = root.add<AudioSource>({.sound = match_sound()});
    const Sound whoosh = whoosh_sound(), boing = boing_sound();
    manager.piled.subscribe([&manager, whoosh, boing] {
        for (MoveController* piece : manager.obj->find_below<MoveController>()) {
            piece->flew.subscribe([whoosh] { audio().play(whoosh); });
            piece->sent_back.subscribe([boing] { audio().play(boing); });
        }
    });
}

}  // namespace

void build(Object& root) {
    const Room room = room_for(screen().size());
    add_camera(root, {.target = room.view_target,
                      .pitch = view_pitch,
                      .distance = view_distance,
                      .keeps_in_view = room.view,
                      .backdrop_top = rgb(0xFFE8D0),
                      .backdrop_bottom = rgb(0xFFD0C8)});
    add_light(root, {.towards = {-0.45f, 0.85f, 0.3f}, .reach = 22}, {0, 0, -3});
    add_table(root, room.felt);
    add_props(root, room);

    auto& manager = root.add<D3MatchingGameManager>();
    manager.parent = root;
    add_slots(root, manager, room);
    add_return_points(root, spread_of(room));

    const MaterialPtr vinyl = make_material({.roughness = 0.17f, .softness = 0.3f});
    std::vector<Kind> kinds;
    for (Toy& toy : toys()) {
        toy.model.scale(room.growth);
        shape::Hull hull = shape::Hull::of(toy.model);
        kinds.push_back({toy.kind, make_mesh(std::move(toy.model)), std::move(hull)});
    }
    const Sound knock = knock_sound();
    for (int pile = 0; pile < std::ssize(piles); ++pile)
        manager.objects.push_back(pile_template(pile, kinds, vinyl, knock, room));
    for (const Kind& kind : kinds) manager.objsarray.push_back(show_template(kind, vinyl));
    manager.effects = burst_template();
    add_sounds(root, manager);

    Object& hud = add_hud(root);
    manager.scoretxt = add_counter(hud, "Score", emoji("⭐"));
    manager.anim1 = add_marker(*root.find("ScorePill"), "sizedec", 1.2f);
    add_hint(hud, {.caption = "Tap two toys of a kind", .at = {0.5f, 0.55f}});
}

}  // namespace games::pairpile
