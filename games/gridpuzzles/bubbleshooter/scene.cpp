#include "games/gridpuzzles/bubbleshooter/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/gridpuzzles/bubbleshooter/bubble_manager.hpp"
#include "games/gridpuzzles/bubbleshooter/sounds.hpp"

namespace games::bubbleshooter {
namespace {

constexpr float shown_radius = 25.5f, mark_size = 19, background_width = 530;
/// The buttons on the console's sockets, on a screen as wide as the cabinet allows.
constexpr float swap_side = 150, restart_side = 120;
/// The board's tray: its frame stands proud of the panel that the bubbles rest on.
constexpr float panel_z = 31, frame_z = 34, tray_margin = 22, base_depth = 46;
constexpr int guide_dots = 22;
/// The launch deck rises this far over the board's bottom edge, between the panel and the bubbles.
constexpr float console_height = 58, console_z = 20;
constexpr float guide_spacing = 30;
constexpr float clear_top = kit::hub_bar_height + 150, clear_bottom = 40;

/// Where colour decides, each colour also carries its own mark.
constexpr std::array<std::uint32_t, BubbleController::maxColorType> colours{
    0xFF4D6D, 0xFF9430, 0xFFD530, 0x4FD672, 0x35B4F5, 0xA070F5, 0xFF7EC8, 0x1FC8CC};

Outline heart_outline() {
    const Outline drawn = svg_outline(
        "M 0 -9 C -4 -5 -10 -2 -10 3 C -10 7 -6 9 -3.5 9 C -2 9 -0.6 8 0 7 "
        "C 0.6 8 2 9 3.5 9 C 6 9 10 7 10 3 C 10 -2 4 -5 0 -9 Z");
    return fitted(transformed(drawn, {1, -1}), Vec2{1});
}

std::array<Outline, BubbleController::maxColorType> mark_outlines() {
    return {heart_outline(),
            star_outline(5, 0.55f, 0.25f),
            circle_outline(0.36f, 24),
            transformed(polygon_outline(3, 0.5f), Vec2{1}, {0, -0.06f}),
            polygon_outline(4, 0.5f),
            round_corners(rounded_outline(Vec2{0.62f}, 0.12f), 0.05f),
            star_outline(4, 0.56f, 0.2f),
            transformed(polygon_outline(6, 0.42f), Vec2{1}, {}, 30)};
}

std::array<BubbleLook, BubbleController::maxColorType> bubble_looks() {
    std::array<BubbleLook, BubbleController::maxColorType> looks;
    const auto outlines = mark_outlines();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        MeshData mark = solids::extrude(fitted(outlines[i], Vec2{mark_size}), {.depth = 2.5f, .bevel = 1});
        looks[i] = {rgb(colours[i]), make_mesh(mark.turn(Vec3{0, 180, 0}))};
    }
    return looks;
}

/// A glossy ball with its mark on the face towards the player.
Template bubble_template(MeshPtr ball, MaterialPtr gloss, MaterialPtr mark) {
    return {"Bubble", [ball, gloss, mark](Object& bubble) {
                bubble.add<MeshRenderer>(ball, gloss);
                bubble.add_child("Mark", {-5, 5, -shown_radius + 1})
                    .set_local_euler({-12, 12, 0})
                    .add<MeshRenderer>(MeshPtr{}, mark, palette::white.with_alpha(0.92f));
                bubble.add<BubbleController>();
            }};
}

/// A ring that flashes out where a bubble leaves the board.
Template burst_template() {
    return {"BallEffects", [](Object& effect) {
                effect.add<Particles>({.sprites = {sprites::ring()},
                                       .colours = {palette::white.with_alpha(0.85f)},
                                       .burst = 1,
                                       .life = 0.3f,
                                       .size = 44,
                                       .speed = 0,
                                       .end_size = 2.2f,
                                       .fade_out = 0.9f,
                                       .order = 10});
                destroy_after(effect, 0.4f);
            }};
}

/// The back of the cabinet: a striped well painted once, so its detail costs a single quad.
void add_well(Object& root, Vec2 panel) {
    add_model(root, "Well", solids::rounded_box({panel.x - 4, panel.y - 4, 1}, 0),
              materials::satin({}, load_sprite("bubbleshooter/well").texture), {0, 0, panel_z - 6.6f});
}

/// The ceiling's studs, which light up in a wave when a board is cleared.
using Studs = std::vector<Ref<Object>>;

Studs add_tray(Object& root) {
    const WHRectangle board = board_rectangle();
    const Vec2 panel{board.width() + 10, board.height() + 14};
    const MaterialPtr gloss = materials::gloss();
    add_model(root, "Panel", solids::rounded_box({panel.x, panel.y, 12}, 14), materials::matte(),
              {0, 0, panel_z})
        .get<MeshRenderer>()
        .tint = rgb(0x6F86F0);
    add_well(root, panel);
    // The frame is four rounded bars; the bottom one is deep enough to hold the launcher.
    const float side_x = panel.x / 2 + tray_margin / 2, top_y = panel.y / 2 + tray_margin / 2;
    const float bottom_y = -panel.y / 2 - base_depth / 2 + 4;
    const float height = top_y - bottom_y + tray_margin;
    for (const float x : {-side_x, side_x}) {
        add_model(root, "Side", solids::rounded_box({tray_margin + 6, height, 26}, 11), gloss,
                  {x, (top_y + bottom_y) / 2, frame_z})
            .get<MeshRenderer>()
            .tint = rgb(0x8A63F2);
        // A pale stripe down the face catches the light like a moulded edge.
        add_model(root, "Trim", solids::rounded_box({6, height - 40, 4}, 2), gloss,
                  {x, (top_y + bottom_y) / 2, frame_z - 13.5f})
            .get<MeshRenderer>()
            .tint = rgb(0xD8CCFF);
    }
    add_model(root, "Ceiling", solids::rounded_box({panel.x + 2 * tray_margin + 6, tray_margin + 12, 36}, 15),
              gloss, {0, top_y + 4, frame_z - 6})
        .get<MeshRenderer>()
        .tint = rgb(0xFF5C80);
    Studs studs;
    for (int i = 0; i < 7; ++i) {
        Object& stud = add_model(root, "Rivet", solids::sphere(5, 10), gloss,
                                 {(static_cast<float>(i) - 3) * 66, top_y + 4, frame_z - 25});
        stud.get<MeshRenderer>().tint = rgb(0xFFD530);
        studs.emplace_back(stud);
    }
    add_model(root, "Base", solids::rounded_box({panel.x + 2 * tray_margin + 6, base_depth + 20, 30}, 14),
              gloss, {0, bottom_y - 6, frame_z - 2})
        .get<MeshRenderer>()
        .tint = rgb(0x8A63F2);
    // The base's own moulded stripe and studs, to match the ceiling.
    add_model(root, "BaseTrim", solids::capsule(4, panel.x - 20, 12).turn(Vec3{0, 0, 90}), gloss,
              {0, bottom_y - 14, frame_z - 17})
        .get<MeshRenderer>()
        .tint = rgb(0xD8CCFF);
    // One mesh for the row, since the studs never move.
    MeshData base_studs;
    for (int i = 0; i < 7; ++i)
        base_studs.append(solids::sphere(4.5f, 10).move({(static_cast<float>(i) - 3) * 66, 0, 0}));
    add_model(root, "BaseStuds", std::move(base_studs), gloss, {0, bottom_y - 14, frame_z - 21})
        .get<MeshRenderer>()
        .tint = rgb(0xFFD530);
    return studs;
}

void light_up(const Studs& studs) {
    float delay = 0;
    for (const Ref<Object>& stud : studs) {
        if (!stud) continue;
        scale_to(*stud, Vec3{1.8f}, {.seconds = 0.18f, .delay = delay, .plays = 4, .yoyo = true});
        delay += 0.07f;
    }
}

/// The launcher turns with the aim; the loaded bubble sits in its cup.
Object& add_launcher(Object& root) {
    Object& shooter = root.add_child("Shooter");
    const MaterialPtr gloss = materials::gloss();
    // A stout barrel that flares at the mouth, along y.
    const MeshData barrel = solids::lathe(
        smooth_path<Vec2>({{0, 0}, {19, 2}, {17, 30}, {15, 52}, {19, 60}, {17, 68}, {0, 68}}, 3), 28);
    add_model(shooter, "Barrel", barrel, gloss, {0, 8, 12}).get<MeshRenderer>().tint = rgb(0xFF6F8E);
    add_model(shooter, "Band", solids::torus(17.5f, 3, 28, 8), gloss, {0, 38, 12}).get<MeshRenderer>().tint =
        palette::white;
    add_model(shooter, "Muzzle", solids::torus(17.5f, 3.4f, 28, 8), gloss, {0, 70, 12})
        .get<MeshRenderer>()
        .tint = rgb(0xFFD530);
    add_model(shooter, "Cup", solids::torus(30, 7, 40, 12).turn(Vec3{90, 0, 0}), gloss, {0, 0, 6})
        .get<MeshRenderer>()
        .tint = palette::white;
    return shooter;
}

/// A round socket set into the console: a dish in a moulded ring.
void add_socket(Object& root, const char* name, Vec3 at, float size, Colour dish, Colour ring) {
    const MaterialPtr gloss = materials::gloss();
    add_model(root, name, solids::cylinder(size, 6, 3, 40).turn(Vec3{90, 0, 0}), gloss, at)
        .get<MeshRenderer>()
        .tint = dish;
    add_model(root, "SocketRing", solids::torus(size, 4, 44, 10).turn(Vec3{90, 0, 0}), gloss,
              at + Vec3{0, 0, -3})
        .get<MeshRenderer>()
        .tint = ring;
}

/// The launch deck across the foot of the well: the launcher's turntable, the next bubble's cup with the
/// track that a swap rolls along, and the restart's socket, all set into one moulded console.
void add_console(Object& root) {
    const WHRectangle board = board_rectangle();
    const MaterialPtr gloss = materials::gloss();
    const float floor = board.bottom() - 8, top = board.bottom() + console_height;
    const float width = board.width() + 6;
    add_model(root, "Console", solids::rounded_box({width, top - floor, 12}, 12), gloss,
              {0, (top + floor) / 2, console_z})
        .get<MeshRenderer>()
        .tint = rgb(0xE6DCFF);
    // A glossy rail along its top edge, like the ceiling's.
    add_model(root, "ConsoleRail", solids::capsule(6.5f, width - 6, 16).turn(Vec3{0, 0, 90}), gloss,
              {0, top, console_z - 7})
        .get<MeshRenderer>()
        .tint = rgb(0xFF8FAB);
    const Vec3 shooter = BubbleManager::GetShooterPosition(), next = BubbleManager::GetNextPosition();
    // The turntable, ringed with lamps.
    add_socket(root, "Turntable", {shooter.x, shooter.y, console_z - 8}, 47, rgb(0xFFE07A), rgb(0xF5A623));
    // Pink and white in turn: a mesh of each, since they never move.
    constexpr int lamps = 12;
    std::array<MeshData, 2> lamp_rings;
    for (int i = 0; i < lamps; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / lamps;
        lamp_rings[static_cast<std::size_t>(i % 2)].append(
            solids::sphere(4, 10).move(Vec3{direction_at(angle) * 56.0f, 0}));
    }
    const Vec3 lamps_at{shooter.x, shooter.y, console_z - 7};
    add_model(root, "Lamps", std::move(lamp_rings[0]), gloss, lamps_at).get<MeshRenderer>().tint =
        rgb(0xFF8FAB);
    add_model(root, "Lamps", std::move(lamp_rings[1]), gloss, lamps_at).get<MeshRenderer>().tint =
        palette::white;
    add_socket(root, "PreviewCup", {next.x, next.y, console_z - 8}, 33, rgb(0xFFD1DE), palette::white);
    add_socket(root, "RestartSocket", {-next.x, next.y, console_z - 8}, 36, rgb(0xC9B8FF), rgb(0xA58BF5));
}

/// Dots along the aim, off the walls, to the first bubble they meet.
class AimGuide : public Behaviour {
public:
    Ref<BubbleManager> manager;
    std::vector<Ref<Object>> dots;

    void show(float degrees) {
        const WHRectangle board = manager->board();
        const Cells cells = manager->grid().cells();
        Vec2 at = Vec2(BubbleManager::GetShooterPosition()), direction = direction_at(degrees);
        bool ended = false;
        for (std::size_t i = 0; i < dots.size(); ++i) {
            at += direction * guide_spacing;
            const float wall = board.right() - radius;
            if (std::abs(at.x) > wall) {
                at.x = std::copysign(2 * wall, at.x) - at.x;
                direction.x = -direction.x;
            }
            ended = ended || at.y > board.top() - radius || touches_any(cells, board, at, manager->collision);
            dots[i]->set_active(!ended);
            dots[i]->set_position({at, -30});
            dots[i]->set_local_scale(1 - static_cast<float>(i) / static_cast<float>(dots.size()) * 0.5f);
        }
        shown_ = true;
    }
    void hide() {
        for (const Ref<Object>& dot : dots) dot->set_active(false);
        shown_ = false;
    }

    void on_late_frame() override {
        if (shown_ && (!input().pointer_held() || manager->is_fired())) hide();
    }

private:
    bool shown_ = false;
};

void add_aim_guide(Object& playfield, BubbleManager& manager) {
    Object& holder = playfield.add_child("AimGuide");
    auto& guide = holder.add<AimGuide>();
    guide.manager = manager;
    const MeshPtr dot = make_mesh(solids::sphere(5, 10));
    const MaterialPtr glow =
        make_material({.roughness = 0.3f, .emission = rgb(0x6A5ACD), .casts_shadow = false});
    for (int i = 0; i < guide_dots; ++i) {
        Object& each = holder.add_child("Dot");
        each.add<MeshRenderer>(dot, glow, rgb(0x8F7BF0));
        each.set_active(false);
        guide.dots.emplace_back(each);
    }
    manager.aimed.subscribe(guide, [&guide](float degrees) { guide.show(degrees); });
}

/// A bubble that bursts shrinks as it flies and sprays drops of its colour; one cut off drops whole.
void answer_removal(Object& bubble, BubbleManager::RemoveType type, Particles& drops) {
    const Colour colour = bubble.get<MeshRenderer>().tint;
    if (type == BubbleManager::RemoveType::ChainRemoval) {
        drops.emit_at(bubble.position() + Vec3{0, 0, -30}, 6, colour.lighter(0.15f));
        scale_to(bubble, Vec3{0.05f}, {.seconds = 0.28f, .ease = Ease::InBack});
    } else {
        scale_to(bubble, Vec3{0.6f}, {.seconds = 0.5f, .ease = Ease::InQuad});
    }
}

struct Supplies {
    Sound burst = burst_sound(), launch = launch_sound(), rebound = rebound_sound(), settle = settle_sound(),
          chime = new_bubble_sound(), stuck = stuck_sound();
    std::array<BubbleLook, BubbleController::maxColorType> looks = bubble_looks();
    Template bubble = bubble_template(
        make_mesh(solids::sphere(shown_radius, 16)), make_material({.roughness = 0.13f, .softness = 0.35f}),
        make_material({.roughness = 0.3f, .softness = 0.5f, .casts_shadow = false}));
};

/// The playfield that a restart replaces: grid, launcher and the manager of one level.
Template playfield_template(std::shared_ptr<Supplies> supplies, Ref<Object> restart_button, Studs studs) {
    return {"Playfield", [supplies, restart_button, studs](Object& field) {
                field.add<BubbleGridController>();
                auto& manager = field.add<BubbleManager>();
                manager.ballprefab = supplies->bubble;
                manager.BallEffects = burst_template();
                manager.looks = supplies->looks;
                manager.shooter = add_launcher(field);
                const auto source = [&field](const Sound& sound) {
                    return Ref<AudioSource>(field.add<AudioSource>({.sound = sound}));
                };
                manager.destroySound = source(supplies->burst);
                manager.launchSound = source(supplies->launch);
                manager.reboundSound = source(supplies->rebound);
                manager.impacksSound = source(supplies->settle);
                manager.NewBubbleSound = source(supplies->chime);
                auto& stuck = field.add<AudioSource>({.sound = supplies->stuck});

                auto& drops = field.add_child("Drops").add<Particles>({.sprites = {sprites::glow()},
                                                                       .life = {0.25f, 0.45f},
                                                                       .size = {22, 36},
                                                                       .speed = {120, 260},
                                                                       .flat = true,
                                                                       .gravity = {0, -600, 0},
                                                                       .end_size = 0.4f,
                                                                       .order = 12});
                manager.bubble_removed.subscribe(drops,
                                                 [&drops](Object& bubble, BubbleManager::RemoveType type) {
                                                     answer_removal(bubble, type, drops);
                                                 });
                manager.fired.subscribe(manager, [&manager] {
                    punch_scale(*manager.shooter, {0.1f, -0.12f, 0}, 0.25f);
                });
                manager.lost.subscribe(stuck, [&stuck, restart_button] {
                    stuck.play();
                    if (restart_button) punch_scale(*restart_button, Vec3{0.25f}, 0.6f);
                });
                manager.won.subscribe(manager, [studs] { light_up(studs); });
                add_aim_guide(field, manager);
            }};
}

/// A place for a button over a point of the cabinet wherever the camera puts it. Where the camera
/// draws the cabinet smaller than the screen's width allows, so that it fits a short screen, the place
/// shrinks with it, and its button stays on its socket.
class OverPoint : public Behaviour {
public:
    explicit OverPoint(Vec3 world_point) : point_(world_point) {}

    void on_late_frame() override {
        const Camera& camera = main_camera();
        const Vec3 point = camera.world_to_screen(point_);
        object().set_local_position({point.x, point.y, 0});
        const float per_unit = camera.world_to_screen(point_ + Vec3{1, 0, 0}).x - point.x;
        const float widest_per_unit = screen().width() / background_width;
        object().set_local_scale(std::min(1.0f, per_unit / widest_per_unit));
    }

private:
    Vec3 point_;
};

void add_controls(managerBS& game, Object& hud) {
    const Layout level_place{.anchor = anchor::top, .at = {-105, top_centre.at.y}, .size = {200, 116}};
    const Layout score_place{.anchor = anchor::top, .at = {105, top_centre.at.y}, .size = {200, 116}};
    game.levelscore = add_counter(hud, "Level", kit::icon(kit::Icon::Grid), level_place, "1");
    game.scoremultiple = add_counter(hud, "Score", kit::icon(kit::Icon::Star), score_place, "0");
    Object& swap_place = add_rect(hud, "SwapPlace", {.anchor = anchor::bottom_left, .size = Vec2{swap_side}});
    swap_place.add<OverPoint>(BubbleManager::GetNextPosition());
    Object& swap = add_rect(swap_place, "SwapButton", {.size = Vec2{swap_side}});
    kit::make_button(swap, [] {
        if (BubbleManager::istance) BubbleManager::istance->ChangeBubble();
    });
    kit::add_badge(swap, "SwapMark", {.anchor = anchor::top_right, .at = {-14, -14}, .size = Vec2{60}},
                   kit::Icon::Shuffle, palette::violet);
    game.winparticles = add_confetti(hud);
}

}  // namespace

void build(Object& root) {
    Camera& camera = add_camera(root, {.distance = 200,
                                       .orthographic = true,
                                       .backdrop_top = rgb(0xBFE6FF),
                                       .backdrop_bottom = rgb(0xFFE0EC)});
    camera.far = 500;
    add_backdrop(root, load_sprite("bubbleshooter/sky"));
    add_light(root,
              {.towards = {-0.38f, 0.5f, -0.78f}, .up = {0, 0, -1}, .reach = 520, .shadow_softness = 0.02f});
    Studs studs = add_tray(root);
    add_console(root);

    auto& game = root.add<managerBS>();
    game.background_width = background_width;
    game.board_view = Rect{{-250, -board_rectangle().height() / 2 - base_depth - 10},
                           {250, board_rectangle().height() / 2 + tray_margin + 10}};
    game.clear_top = clear_top;
    game.clear_bottom = clear_bottom;
    game.parent = root.add_child("Playfields");

    Object& hud = add_hud(root);
    Object& restart_place =
        add_rect(hud, "RestartPlace", {.anchor = anchor::bottom_left, .size = Vec2{restart_side}});
    const Vec3 next = BubbleManager::GetNextPosition();
    restart_place.add<OverPoint>(Vec3{-next.x, next.y, next.z});
    Object& restart =
        kit::add_icon_button(restart_place, "RestartButton", {.size = Vec2{restart_side}}, kit::Icon::Restart,
                             action(game, &managerBS::Restrt), palette::coral)
            .object();
    add_controls(game, hud);
    game.prefab = playfield_template(std::make_shared<Supplies>(), restart, std::move(studs));
}

}  // namespace games::bubbleshooter
