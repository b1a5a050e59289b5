/*
 * Builds the marble game under one root object: table, board, marbles, sounds and on-screen
 * controls. The camera is fitted first, because the room is laid out with it. The manager is then
 * added and handed what it works with: a parent object, templates for marbles and holes, audio
 * sources and cards. After that, events tie the parts together: a marble's `removed` sets off
 * sparkles and the manager's `won` sets off confetti.
 */
#include "games/boardpuzzles/pegsolitaire/scene.hpp"

#include "games/boardpuzzles/pegsolitaire/peg_manager.hpp"
#include "games/boardpuzzles/pegsolitaire/room.hpp"
#include "games/boardpuzzles/pegsolitaire/sounds.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::pegsolitaire {
namespace {

// The two tops are heights and the rest are radii. A marble is wider than its hollow, 0.41 against
// 0.34, so it sinks in only part of the way.
constexpr float marble_radius = 0.41f, hollow_radius = 0.34f, board_top = -0.26f, field_radius = 3.72f,
                table_top = -0.95f, rim_radius = 4.5f;

// A pale ribbon twists through each marble.
constexpr std::string_view swirl = R"(
void paint(inout Surface s) {
    vec3 p = v_local * 2.44;
    float ribbon = abs(p.x * 0.8 + p.y * 0.5 - 0.25 + 0.38 * sin(p.z * 3.2 + p.y * 2.0));
    s.colour = mix(s.colour, vec3(1.0), 0.55 * (1.0 - smoothstep(0.08, 0.2, ribbon)));
})";

// Joins three parts in the board's own space, where the field is at height 0: a flat disc with a
// hole cut at each cell, a bowl below each hole and a turned rim round the outside.
MeshData board_mesh() {
    std::vector<Outline> holes;
    MeshData hollows;
    const MeshData hollow =
        solids::lathe({{hollow_radius + 0.05f, 0.002f},
                       {hollow_radius, -0.02f},
                       {0.26f, -0.12f},
                       {0.13f, -0.18f},
                       {0, -0.19f}},
                      20)
            .occlude([](const Vertex& vertex) { return blend(0.95f, 0.6f, vertex.position.y / -0.12f); });
    for (const pegCoordinates cell : PegTable::holes()) {
        const Vec3 place = WorldPositionOfCoordinates(cell);
        // The ten-sided hole reaches out to 0.37 and the bowl's lip to 0.39, a hair above the
        // field, so the lip hides the hole's straight edges.
        holes.push_back(transformed(circle_outline(hollow_radius + 0.03f, 10), {1, 1}, {place.x, place.z}));
        // Each cell shifts its own copy, so `hollow` stays centred for the next one.
        hollows.append(MeshData(hollow).move(place));
    }
    // From the foot, over the lip, through the groove and up to the field.
    const float foot = table_top - board_top;
    // Heights here count from `board_top`, where the model is placed, so `foot` is -0.95 + 0.26 =
    // -0.69 and the rim ends exactly on the table.
    const std::vector<Vec2> edge = smooth_path<Vec2>({{4.2f, foot},
                                                      {4.45f, foot + 0.2f},
                                                      {rim_radius, -0.1f},
                                                      {4.38f, 0.08f},
                                                      {4.22f, 0},
                                                      {4.03f, -0.17f},
                                                      {3.84f, -0.03f},
                                                      {field_radius, 0}},
                                                     3);
    MeshData rim =
        solids::lathe(edge, 64)
            .occlude([](const Vertex& vertex) { return blend(1.0f, 0.72f, vertex.position.y / -0.2f); })
            .paint(rgb(0xE8C8B4));
    // The disc is turned to lie flat before the bowls and rim join it, since those already lie the
    // right way. Its extra 0.01 of radius overlaps the rim's inner end, so no crack shows between
    // them.
    MeshData board = solids::flat(circle_outline(field_radius + 0.01f, 64), holes)
                         .turn(Vec3{90, 0, 0})
                         .append(hollows)
                         .append(rim);
    // Mapped from above once all parts are joined, so one grain runs across field, bowls and rim.
    // The 9 is the board's full width: x from -4.5 to 4.5 becomes -0.5 to 0.5.
    for (Vertex& vertex : board.vertices) vertex.uv = Vec2{vertex.position.x, vertex.position.z} / 9.0f;
    return board;
}

MaterialPtr marble_glass() {
    return make_material({.roughness = 0.12f, .softness = 0.8f, .surface_code = swirl});
}

// The mesh is made once, here, and shared by the marbles that the template makes. `sparkles` is
// held by reference, so the particles must outlive the marbles.
Template marble_template(Particles& sparkles, MaterialPtr glass) {
    return {"Peg", [&sparkles, mesh = make_mesh(solids::sphere(marble_radius, 24)),
                    glass = std::move(glass)](Object& peg) {
                peg.add<MeshRenderer>(mesh, glass, decoration_rng().pick(palette::rainbow));
                peg.add<ContactShadow>(marble_radius * 1.6f, Plane{axis::up, {0, board_top, 0}}).colour =
                    rgb(0x6A2C10, 0.7f);
                // Place and tint are read at the moment of removal, so the peg must still have its
                // renderer when `removed` is raised.
                peg.add<prgSolitiareBall>().removed.subscribe([&sparkles, &peg] {
                    sparkles.emit_at(peg.position() + axis::up * 0.4f, 10,
                                     peg.get<MeshRenderer>().tint.lighter(0.5f));
                });
                peg.set_local_scale(0.01f);
                // Marbles start almost invisible and grow after a random wait of up to a quarter
                // second, so a full board does not pop in all at once.
                scale_to(peg, Vec3{1}, {.ease = Ease::OutBack, .delay = decoration_rng().between(0, 0.25f)});
                rotate_local_to(peg, decoration_rng().rotation(), {.seconds = 0.6f});
            }};
}

void add_sounds(Object& root, pegManager& manager) {
    // The pour needs no call to start it: it plays as soon as the source is enabled.
    manager.tick_source = root.add<AudioSource>({.sound = pour_sound(), .plays_on_enable = true});
    manager.win_source = root.add<AudioSource>({.sound = verdict_sound(true)});
    manager.lose_source = root.add<AudioSource>({.sound = verdict_sound(false)});
    manager.click_source = root.add<AudioSource>({.sound = click_sound()});
    manager.ploc_source = root.add<AudioSource>({.sound = land_sound()});
}

void add_controls(Object& root, pegManager& manager) {
    Object& hud = add_hud(root);
    add_hint(hud, {.caption = "Jump marbles until one is left", .shows_hand = false, .caption_height = 110});
    manager.loading = add_loading_cover(hud, rgb(0xC8F0EC));
    // The card's height above the bottom follows the screen: 160 - 130 = 30 on a screen 1000 high,
    // 190 on one 2000 high.
    manager.status_card = kit::add_card(
        hud, "StatusCard",
        {.anchor = anchor::bottom, .at = {0, screen().height() * 0.16f - 130}, .size = {700, 160}},
        palette::white, 80);
    kit::pop_in_when_shown(*manager.status_card);
    manager.statusText =
        add_text(*manager.status_card, "Status", {}, "", {.size = 54, .line_spacing = 1.15f});
    kit::add_icon_button(hud, "ResetButton", top_centre, kit::Icon::Restart,
                         action(manager, &pegManager::resetButton), palette::coral);
    // The board's own win sound is the win's one sound.
    Object& confetti = add_confetti(hud, Fanfare::Silent);
    manager.won.subscribe([&confetti] { celebrate(confetti); });
}

}  // namespace

void build(Object& root) {
    Camera& camera = add_camera(root, {.pitch = 54, .distance = 36});
    auto& fitter = camera.object().add<pegSolitiareCamera>();
    // A squat screen sees the board a little smaller, to leave room on the table about it.
    constexpr float narrow_width = 29.5f, tall_shape = 9 / 16.0f, squat_shrink = 0.9f;
    // A 9:16 screen gives 0.9, which is raised to 1 and keeps the width at 29.5. A square one
    // gives 1 / 0.5625 * 0.9 = 1.6, so the width becomes 47.2.
    fitter.sceneWidth =
        narrow_width * std::max(1.0f, screen().width() / screen().height() / tall_shape * squat_shrink);
    fitter.fit();
    add_light(root, {.towards = {-0.5f, 0.8f, 0.2f}, .reach = 6.5f});
    const MaterialPtr glass = marble_glass();
    add_room(root, camera, table_top, rim_radius, glass);
    MaterialPtr board_wood = materials::satin(rgb(0xF0B470), textures::wood());
    // The marbles bring their own contact shadows, drawn on a plane at the board's top.
    board_wood->takes_shadow = false;
    add_model(root, "Board", board_mesh(), board_wood, {0, board_top, 0});

    auto& manager = root.add<pegManager>();
    manager.MainParent = root.add_child("Pieces");
    // The particles belong to the root and not to a marble, so a burst does not depend on the
    // marble that set it off.
    manager.BallPrefab = marble_template(root.add_child("Sparkles").add<Particles>(twinkles(0.5f)), glass);
    // Pegs have no collider, so a tap on one reaches its hole.
    manager.availableSlotPrefab = {"Hole", [](Object& hole) {
                                       hole.add<Collider>({.shape = shape::Box{{1, 0.1f, 1}}});
                                   }};
    add_sounds(root, manager);
    add_controls(root, manager);
}

}  // namespace games::pegsolitaire
