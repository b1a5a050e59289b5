#include "games/ballgames/dice/scene.hpp"

#include "games/ballgames/dice/dressing.hpp"
#include "games/ballgames/dice/game_manager.hpp"
#include "games/ballgames/dice/models.hpp"
#include "games/ballgames/dice/sounds.hpp"
#include "games/ballgames/dice/table.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::dice {
namespace {

constexpr float rim_width = 0.62f, rim_height = 0.95f, tray_depth = 0.7f, lid_height = 7;
// A face's trigger floats far out along its normal, and the score zone is the sky. So the uppermost
// face is read even on a die that leans on another, and no trigger is ever in the way of a tap.
constexpr float face_trigger_distance = 200;
constexpr float lid_thickness = 60;
/// A die's soft shadow spreads this far from its middle, well beyond its own faces.
constexpr float shadow_reach = 2.6f;
/// Dice fall under more gravity than they rise against, so much bouncier ones would never settle.
constexpr float die_bounce = 0.4f;

/// Below the tray, clear of it: the hint, the roll button and the things lying either side of it.
constexpr float bottom_margin = 360;
/// Round the tray, what else stays in view.
constexpr Vec2 view_border{2.5f, 1.2f};

struct Setting {
    DieModel die;
    int dice_count;
    Outline tray;
    MaterialPtr rim, lining, table;
    /// What a die casts on the lining beneath it: deep enough to show on its colour.
    Colour die_shadow;
    /// The table's shade away from the lamp.
    Colour dusk_tint;
    /// Sewn or set into the tray, on the lining or the rim.
    MeshData trim;
    MaterialPtr trim_material;
    Sound impact;
    /// Lays out what else is on the table round the tray.
    std::function<void(Object& root, const Outline& tray)> dress;
};

/// The tray grows longer on a taller screen and wider on a squat one, so that it fills the view's
/// shape, within reason.
Vec2 tray_size(float width, float shortest, float longest) {
    constexpr float most_widening = 2;
    // The near end looms larger than the far one, which this leaves room for.
    constexpr float near_end = 1;
    const float free_height = screen().height() - kit::hub_bar_height - bottom_margin;
    const float units_per_pixel = (width + view_border.x) / screen().width();
    const float length =
        std::clamp(free_height * units_per_pixel - view_border.y - near_end, shortest, longest);
    const float widest = (length + view_border.y + near_end) * screen().width() / free_height - view_border.x;
    return {std::clamp(widest, width, width + most_widening), length};
}

/// The dice are many times life size, and under plain gravity would topple in slow motion. One that
/// comes to rest leaning on something is nudged, so that a face is always plainly on top.
class Heft : public Behaviour {
public:
    explicit Heft(std::vector<DieModel::Face> faces) : faces_(std::move(faces)) {}

    void on_step() override {
        constexpr float extra_gravity = 26, at_rest = 0.25f, nudge_speed = 11;
        constexpr int patience = 8;
        auto& body = object().get<Body>();
        const bool is_moving = body.speed() + glm::length(body.angular_velocity) > at_rest;
        still_steps_ = is_moving ? 0 : still_steps_ + 1;
        if (is_moving) body.add_force(-axis::up * extra_gravity * body.mass);
        if (still_steps_ > patience && !lies_flat() && !object().get<DiceControl>().frozen) {
            body.velocity =
                unit(axis::up + rng().in_sphere() - unit(object().position()) * 0.5f) * nudge_speed;
        }
    }

private:
    bool lies_flat() const {
        constexpr float level = 0.97f;
        return std::ranges::any_of(faces_, [&](const DieModel::Face& face) {
            return (object().rotation() * face.normal).y > level;
        });
    }

    std::vector<DieModel::Face> faces_;
    int still_steps_ = 0;
};

void add_die_parts(Object& die, const DieModel& model, int index, Colour shadow) {
    die.add<Body>(
        {.mass = 5, .drag = 0.3f, .angular_drag = 0.8f, .max_angular_speed = 24, .is_continuous = true});
    die.add<Collider>({.shape = model.shape, .friction = 0.22f, .bounce = die_bounce});
    die.add<Heft>(model.faces);
    die.add<ContactShadow>(shadow_reach, Plane{axis::up, {}}).colour = shadow;
    model.dress(die, index);
    for (const auto& [value, normal] : model.faces) {
        Object& trigger = die.add_child(fmt::format("T{}", value), normal * face_trigger_distance);
        trigger.tag = "DiceTrigger";
        trigger.add<Collider>({.shape = shape::Sphere{0.1f}, .is_trigger = true});
    }
}

/// A lock that floats over a frozen die.
void add_hold_mark(Object& die, DiceControl& control, const Sound& click) {
    Object& mark = die.add_child("Held");
    mark.set_active(false);
    add_sprite(mark, "Rim", {.sprite = sprites::disc(), .size = Vec2{0.86f}, .order = 10});
    add_sprite(mark, "Disc",
               {.sprite = sprites::disc(), .size = Vec2{0.74f}, .order = 11, .colour = palette::orange});
    add_sprite(mark, "Lock", {.sprite = kit::icon(kit::Icon::Lock), .size = Vec2{0.54f}, .order = 12});
    kit::pop_in_when_shown(mark, 0.2f);
    control.freeze_changed.subscribe(mark, [&mark, &die, click](bool frozen) {
        mark.set_position(die.position() + Vec3{0.8f, 1.5f, 0.35f})
            .set_rotation(main_camera().object().rotation())
            .set_active(frozen);
        audio().play(click, 1, frozen ? 1 : 0.75f);
    });
}

/// Where the dice lie when the game opens: a loose handful across the tray's far half, as if just
/// tipped out of the cup, which leaves its near half clear for the hint. In fractions of the room
/// between the tray's middle and its rim, for as many dice as the game has.
constexpr std::array<Vec2, 5> five_at_rest{
    {{-0.8f, 0.8f}, {0.1f, 0.94f}, {0.82f, 0.58f}, {-0.38f, 0.26f}, {0.46f, 0.1f}}};
constexpr std::array<Vec2, 3> three_at_rest{{{-0.5f, 0.46f}, {0.48f, 0.54f}, {-0.02f, 0.06f}}};
/// How far in from the rim a resting die's centre stays.
constexpr float rim_clearance = 1.25f;
/// They are let go just above the felt, so that they settle with a soft clack.
constexpr float first_drop = 0.5f;

Vec2 resting_place(const Outline& tray, int index, int count) {
    const std::span<const Vec2> places =
        count == 3 ? std::span<const Vec2>{three_at_rest} : std::span<const Vec2>{five_at_rest};
    const Vec2 room = area_of(tray).size() / 2.0f - rim_clearance;
    return places[static_cast<std::size_t>(index) % places.size()] * room;
}

/// Lies on a face picked at random, turned a little about the upright.
Quat lying_on_a_face(const DieModel& model) {
    constexpr float most_turn = 28;
    const DieModel::Face& face = rng().pick(model.faces);
    return euler(0, rng().between(-most_turn, most_turn), 0) * rotation_between(face.normal, axis::up);
}

Template die_template(const Setting& setting) {
    return {"Die", [model = setting.die, count = setting.dice_count, tray = setting.tray,
                    shadow = setting.die_shadow, click = hold_sound()](Object& die) {
                const auto index = static_cast<int>(GameManager::instance->dice.size());
                const Vec2 place = resting_place(tray, index, count);
                die.set_local_position({place.x, model.resting_height + first_drop, place.y})
                    .set_local_rotation(lying_on_a_face(model));
                add_die_parts(die, model, index, shadow);
                add_hold_mark(die, die.add<DiceControl>(), click);
            }};
}

MeshData rim_mesh(const Outline& tray) {
    const Outline section = rounded_outline({rim_width, rim_height + tray_depth}, rim_width * 0.42f, 5);
    std::vector<Vec2> profile = transformed(section, {1, 1}, {rim_width / 2, (tray_depth - rim_height) / 2});
    profile.push_back(profile.front());
    return solids::sweep(tray, profile).turn(Vec3{90, 0, 0}).map_box(7).occlude([](const Vertex& vertex) {
        return blend(0.7f, 1.0f, smooth_step(-0.3f, 0.6f, vertex.position.y));
    });
}

/// The floor of the tray: lit most in its middle, and darker towards the rim.
MeshData lining_mesh(const Outline& tray) {
    // The rings go no deeper in than the tray's tightest corner, which would fold over.
    constexpr float lit_depth = 1.5f, shaded_width = 0.6f;
    MeshData lining = solids::sweep(tray, {{-lit_depth, 0},
                                           {-lit_depth * 0.65f, 0},
                                           {-shaded_width, 0},
                                           {-shaded_width * 0.35f, 0},
                                           {0.1f, 0}});
    lining.occlude([&](const Vertex& vertex) {
        const float from_rim = signed_distance(tray, Vec2(vertex.position));
        const float rim_shade = std::pow(fraction_between(-shaded_width, 0.1f, from_rim), 2.0f);
        const float dimming = smooth_step(-lit_depth, -shaded_width, from_rim);
        return blend(1.0f, 0.88f, dimming) * blend(1.0f, 0.72f, rim_shade);
    });
    return lining.append(solids::flat(offset(tray, -lit_depth))).turn(Vec3{90, 0, 0}).map_box(3.2f);
}

void add_wall(Object& cup, const char* name, Vec3 centre, Vec3 size, Quat rotation = no_rotation) {
    cup.add_child(name, centre)
        .set_local_rotation(rotation)
        .add<Collider>({.shape = shape::Box{size}, .friction = 0.02f});
}

/// Unseen walls stand on the rim, leaning outwards so that they never come between a finger and a die.
void add_walls(Object& cup, const Outline& tray) {
    constexpr float thickness = 2, wall_height = 2 * lid_height + 4;
    const Outline corners = resample(tray, 1.6f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 outward = outward_at(corners, i);
        const Quat facing =
            look_rotation({outward.x, 0, outward.y}) * euler(outward.y < 0 ? 2 - 24 * outward.y : 2, 0, 0);
        add_wall(cup, "Wall", Vec3{corners[i].x, 0, corners[i].y} + facing * Vec3{0, 0, thickness / 2},
                 {8, wall_height, thickness}, facing);
    }
    // The camera is inside the lid, and a ray does not hit the collider that it starts in.
    add_wall(cup, "Lid", {0, lid_height + lid_thickness / 2, 0}, Vec3{lid_thickness});
    cup.find("Lid")->tag = "NoSound";
}

void add_cup(Object& root, const Setting& setting) {
    Object& cup = root.add_child("Cup");
    cup.add<Body>({.is_kinematic = true});
    cup.add<CupController>();
    cup.add<Collider>({.shape = shape::Box{{30, 4, 30}}, .centre = {0, -2, 0}, .friction = 1.4f});
    add_model(cup, "Rim", rim_mesh(setting.tray), setting.rim);
    add_model(cup, "Lining", lining_mesh(setting.tray), setting.lining);
    add_model(cup, "Trim", setting.trim, setting.trim_material);
    add_walls(cup, setting.tray);
}

/// Keeps a rectangle that is anchored at the screen's bottom middle over a place on the table.
class OverPlace : public Behaviour {
public:
    explicit OverPlace(Vec3 place) : place_(place) {}

    void on_start() override {
        const Vec3 seen = main_camera().world_to_screen(place_);
        object().set_local_position({seen.x - screen().width() / 2, seen.y, 0});
    }

private:
    Vec3 place_;
};

/// The hint lies over the felt in the tray's near half, which the dice leave clear until they are
/// first thrown: it covers neither them nor what lies round the tray.
constexpr float hint_depth = 0.36f;

void add_controls(Object& root, GameManager& manager, const Outline& tray) {
    Object& hud = add_hud(root);
    manager.scoreNumber = add_counter(hud, "Score");
    kit::add_text_button(hud, "RollButton", {.anchor = anchor::bottom, .at = {0, 120}}, "Roll",
                         action(manager, &GameManager::ThrowDice), palette::coral);
    Object& hint = add_hint(
        hud,
        {.caption = "Shake to roll. Tap a die to hold it.", .shows_hand = false, .hides_on_touch = false});
    hint.find("Pill")->add<OverPlace>(Vec3{0, 0, -area_of(tray).size().y / 2 * hint_depth});
    // A shake throws on each of its frames, and the first of them starts the fade.
    manager.thrown.subscribe(hint, [&hint, fading = false]() mutable {
        if (std::exchange(fading, true)) return;
        fade_to(hint, 0, {.seconds = 0.35f, .then = hides(hint)});
    });
}

void build_game(Object& root, const Setting& setting) {
    root.add<AudioSource>({.sound = setting.impact});
    auto& manager = root.add<GameManager>();
    manager.mainCamera = add_camera(root, {.pitch = 68,
                                           .keeps_in_view = area_of(setting.tray).size() + view_border,
                                           .bottom_margin = bottom_margin});
    manager.fallMultiplierSpeed = 1.5f;
    manager.maxSpeed = 24;
    manager.diceCount = setting.dice_count;
    manager.selectedDice = die_template(setting);
    add_light(root, {.towards = {-0.55f, 0.8f, -0.08f}, .reach = 10});
    add_cup(root, setting);
    add_model(root, "Ground", lamplit_cloth(setting.dusk_tint), setting.table, {0, table_height, 0})
        .add<Ground>();
    add_tray_shadow(root, setting.tray, 1.6f);
    setting.dress(root, setting.tray);

    const float zone_floor = face_trigger_distance * setting.die.uppermost_cosine;
    Object& zone = root.add_child("ScoreZone", {0, zone_floor + face_trigger_distance / 2, 0});
    zone.add<Collider>({.shape = shape::Box{Vec3{2, 1, 2} * face_trigger_distance}, .is_trigger = true});
    zone.add<CheckZone>();
    add_controls(root, manager, setting.tray);
}

/// Cream stitches sewn round the felt, a little in from the rim: flat dashes, which are cheap to draw.
MeshData stitches(const Outline& tray) {
    constexpr float inset = 0.42f, spacing = 0.34f, thread = 0.035f, lift = 0.02f;
    const Outline seam = resample(offset(tray, -inset), spacing);
    MeshData thread_mesh;
    for (std::size_t i = 0; i < seam.size(); ++i) {
        const Vec2 from = seam[i], to = blend(from, seam[(i + 1) % seam.size()], 0.55f);
        const Vec2 side = unit(Vec2{to.y - from.y, from.x - to.x}) * thread;
        std::array<std::uint32_t, 4> corners{};
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const Vec2 at = (k < 2 ? from : to) + (k == 0 || k == 3 ? side : -side);
            corners[k] = thread_mesh.add_vertex({.position = {at, -lift}, .normal = -axis::forward});
        }
        thread_mesh.add_quad(corners[0], corners[1], corners[2], corners[3]);
    }
    return std::move(thread_mesh.turn(Vec3{90, 0, 0}).paint(rgb(0xFFF1D6)));
}

/// Gold work for the jeweller's dish: a scalloped flange at the rim's foot, and a rounded bezel
/// where the rim meets the velvet.
MeshData goldwork(Vec2 radii) {
    constexpr int scallops = 30, points = 360;
    Outline flange;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / points;
        const Vec2 on_oval = Vec2{std::cos(angle), std::sin(angle)} * radii;
        const Vec2 out = unit(Vec2{std::cos(angle) / radii.x, std::sin(angle) / radii.y});
        const float bump = std::sqrt(std::abs(std::cos(angle * scallops / 2)));
        flange.push_back(on_oval + out * (rim_width + 0.25f + 0.32f * bump));
    }
    const Outline oval = transformed(circle_outline(1, 96), radii);
    MeshData gold =
        solids::extrude(
            anticlockwise(flange),
            {.depth = 0.2f, .bevel = 0.08f, .bevel_steps = 2, .holes = {anticlockwise(offset(oval, 0.3f))}})
            .move({0, 0, tray_depth - 0.18f});
    constexpr float bezel = 0.09f;
    std::vector<Vec2> round;
    for (int step = 0; step <= 6; ++step) {
        const Vec2 on = direction_at(180.0f * static_cast<float>(step) / 6) * bezel;
        round.emplace_back(on.x - bezel * 0.5f, -on.y);
    }
    gold.append(solids::sweep(oval, round));
    return std::move(gold.turn(Vec3{90, 0, 0}));
}

}  // namespace

void build(Object& root) {
    const Outline tray = rounded_outline(tray_size(7.8f, 9.6f, 14.6f), 1.5f);
    build_game(
        root,
        {.die = six_sided_die(),
         .dice_count = 5,
         .tray = tray,
         .rim = make_material(
             {.colour = rgb(0xE39A58), .roughness = 0.2f, .softness = 0.3f, .texture = textures::wood()}),
         .lining = materials::matte(rgb(0x47CCA2), textures::felt()),
         .table = plaid_blanket(),
         .die_shadow = rgb(0x0B3A34, 0.8f),
         .dusk_tint = rgb(0x9AA6E2),
         .trim = stitches(tray),
         .trim_material = materials::matte(),
         .impact = clack_sound(),
         .dress = dress_game_night});
}

void build_gems(Object& root) {
    const Vec2 radii = tray_size(8.6f, 9.6f, 14.2f) / 2.0f;
    build_game(root, {.die = eight_sided_gem(),
                      .dice_count = 3,
                      .tray = transformed(circle_outline(1, 64), radii),
                      .rim = materials::metal(rgb(0xFFCE6A), 0.18f),
                      .lining = tufted_velvet(rgb(0x8A5CE6)),
                      .table = starry_velvet(),
                      .die_shadow = rgb(0x0E0628, 0.95f),
                      .dusk_tint = rgb(0x8C84D6),
                      .trim = goldwork(radii),
                      .trim_material = materials::metal(rgb(0xFFD27A), 0.24f),
                      .impact = chink_sound(),
                      .dress = dress_fortune_table});
}

}  // namespace games::dice
