/*
 * Builds the connect-the-dots screen and the template for one level of it. build() sets up the
 * camera, backdrop, counter, win effects and covers, then hands level_template() to the game
 * component. Each run of that template makes a label, a stand, the two managers and the templates
 * for board, cell and node. The label and the stand take their size from the current level in
 * on_start. A win arrives through the board's solved event, which sets off both the confetti and
 * the stand's bloom.
 */
#include "games/gridpuzzles/connectdots/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/view.hpp"
#include "games/gridpuzzles/connectdots/gameplay_manager.hpp"
#include "games/gridpuzzles/connectdots/sounds.hpp"

namespace games::connectdots {
namespace {

// In cells. It is also the extra length of a pipe, so that pipes meeting at a cell's centre
// overlap there.
constexpr float pipe_width = 0.42f;
/// The lit tray that the board rests in: its rim, in cells, and the glow it casts on the sky.
constexpr float tray_rim = 0.55f, halo_spread = 1.9f;
// Sorting orders, from the glow at the back to the pointer at the front. Dots lie over the pipes,
// so a dot covers the pipe end beneath it, and its mark lies one step above the dot.
enum Order {
    halo_order = -40,
    tray_order = -30,
    board_order = -20,
    cell_order = -10,
    highlight_order = -5,
    edge_order = 0,
    dot_order = 5,
    mark_order = 6,
    pointer_order = 10
};

// Paired by position with `marks`: both lists go to the board in this order, so they should stay
// the same length. The win sparkles use these colours too.
const std::vector<Colour> colours{palette::coral,  palette::sun,    palette::mint, palette::sky,
                                  palette::violet, palette::orange, rgb(0xFF8FC8), rgb(0x7FF0E0)};
constexpr std::array<const char*, 8> marks{"heart",    "star",   "diamond", "ring",
                                           "triangle", "square", "plus",    "moon"};

/// Puts the level's name above its board, at a size that follows the camera.
class LevelLabel : public Behaviour {
public:
    // A cell is one unit and the board runs from 0 to n. With n = 5 the label sits at x 2.5 and y
    // 5 + 0.55 + 0.45 + 0.3 = 6.3, at scale 0.65, clear of the tray's rim.
    void on_start() override {
        const float n = static_cast<float>(size_step(GameManagerConnect::Instance->CurrentLevel) + 1);
        object().set_local_position({n / 2, n + tray_rim + 0.45f + n * 0.06f, 0});
        object().set_local_scale(0.2f + n * 0.09f);
        object().get<Text>().text = fmt::format("Level {}", GameManagerConnect::Instance->CurrentLevel);
    }
};

/// Spreads the win's sparkles over whichever board is in view, each time they start.
class SparkleOverBoard : public Behaviour {
public:
    void on_enable() override {
        // build() adds this component before Particles, so the object may not have them yet.
        if (!object().try_get<Particles>()) return;
        const Camera& camera = main_camera();
        // Everything scales with the camera: at size 8 the side is 6, the sparkles are 0.24 to 0.6
        // wide and they move at 1.2 to 3.6.
        const float side = camera.size - 2;
        // Takes only x and y from the camera and puts the sparkles on the plane z = 0.
        object().set_position(Vec3(Vec2(camera.object().position()), 0));
        auto& sparkles = object().get<Particles>();
        sparkles.area = {side, side, 0};
        sparkles.size = {side * 0.04f, side * 0.1f};
        sparkles.speed = {side * 0.2f, side * 0.6f};
    }
};

/// Sets the tray and its glow round whichever board the level builds; a win makes both bloom.
class BoardStand : public Behaviour {
public:
    Ref<SpriteRenderer> tray, halo;

    // For n = 5 the tray is 5 + 2 * 0.55 = 6.1 wide and the halo 5 * 1.9 + 2 = 11.5, both centred
    // on the board.
    void on_start() override {
        const float n = static_cast<float>(size_step(GameManagerConnect::Instance->CurrentLevel) + 1);
        object().set_local_position({n / 2, n / 2, 0});
        tray->size = Vec2{n + 2 * tray_rim};
        // Slightly wider than the rim, so the border runs on beneath the edge of the board, which
        // is drawn above the tray.
        tray->border = tray_rim + 0.1f;
        halo->size = Vec2{n * halo_spread + 2};
    }

    void bloom(ConnctDots_GameplayManger& board) {
        punch_scale(object(), Vec3{0.06f}, 0.6f);
        halo->colour = rgb(0xFFE7A0).with_alpha(0.55f);
        scale_to(halo->object(), Vec3{1.25f}, {.seconds = 0.45f, .ease = Ease::OutBack});
        float delay = 0;
        for (const Ref<convergence>& node : board._nodes) {
            // Skips empty places in the list and cells in the middle of a path, so only the dots
            // pulse.
            if (!node || !node->IsEndNode()) continue;
            // Two plays with yoyo bring the dot out and back to its own size. Starts are 0.05 s
            // apart: with ten dots the last one begins at 0.45 s.
            scale_to(*node->_point, Vec3{1.3f}, {.seconds = 0.16f, .delay = delay, .plays = 2, .yoyo = true});
            delay += 0.05f;
        }
    }
};

void add_stand(Object& level, ConnctDots_GameplayManger& board) {
    Object& stand = level.add_child("Stand");
    auto& each = stand.add<BoardStand>();
    each.halo = add_sprite(stand, "Halo",
                           {.sprite = sprites::glow(),
                            .order = halo_order,
                            .colour = rgb(0x9FB4FF).with_alpha(0.35f),
                            .additive = true});
    each.tray = add_sprite(
        stand, "Tray", {.sprite = load_sprite("connectdots/tray").sliced(Vec2{110}), .order = tray_order});
    // The handler holds plain references to the stand and the board. Both belong to the same level
    // object, so they go together with it.
    board.solved.subscribe(each, [&each, &board] { each.bloom(board); });
}

Template node_template() {
    // The sprites are loaded once, when the template is made, and every node built from it shares
    // them.
    return {
        "Node", [pipe = load_sprite("connectdots/pipe"), dot = load_sprite("connectdots/dot"),
                 glow = load_sprite("connectdots/glow")](Object& root) {
            auto& node = root.add<convergence>();
            root.add<Collider2D>({.shape = shape::Rectangle{Vec2{1}}});
            node._highLight =
                add_sprite(root, "HighLight",
                           {.sprite = glow, .size = Vec2{1.5f}, .order = highlight_order, .additive = true})
                    .object();
            // Centres a pipe halfway to the neighbouring cell. It is 1.42 long, so it runs from
            // 0.21 behind this cell's centre to 0.21 past the next one, which fills the corner
            // where a path bends.
            const auto add_edge = [&](std::string name, Vec2 towards) -> Ref<Object> {
                Object& edge =
                    add_sprite(root, std::move(name),
                               {.sprite = pipe, .size = {1 + pipe_width, pipe_width}, .order = edge_order},
                               Vec3(towards * 0.5f, 0))
                        .object();
                // The pipe's long side lies along x, so the upright ones need a quarter turn.
                if (towards.y != 0) edge.set_local_euler({0, 0, 90});
                return edge;
            };
            node._topEdge = add_edge("Top", {0, 1});
            node._bottomEdge = add_edge("Bottom", {0, -1});
            node._leftEdge = add_edge("Left", {-1, 0});
            node._rightEdge = add_edge("Right", {1, 0});
            Object& point =
                add_sprite(root, "Point", {.sprite = dot, .size = Vec2{0.8f}, .order = dot_order}).object();
            // Made without a sprite: the mark images are loaded in level_template() and go to the
            // board as NodeMarks.
            add_sprite(point, "Mark",
                       {.size = Vec2{0.36f}, .order = mark_order, .colour = palette::ink.with_alpha(0.7f)});
            node._point = point;
        }};
}

Template level_template(Object& confetti) {
    return {"Level", [frame = load_sprite("connectdots/frame"), cell = load_sprite("connectdots/cell"),
                      confetti = Ref<Object>(confetti)](Object& level) {
                Object& label = level.add_child("LevelLabel");
                label.add<Text>("", TextStyle{.size = 1,
                                              .colour = palette::white,
                                              .outline = 0.1f,
                                              .outline_colour = rgb(0x5642C8),
                                              .shadow_drop = 0.06f,
                                              .shadow_colour = rgb(0x0C0A30).with_alpha(0.5f)});
                label.add<LevelLabel>();
                Object& pieces = level.add_child("Pieces");

                // The manager gets a pointer to the shared list of levels, not a list of its own.
                level.add<GameManagerConnect>()._allLevels = &shipped_levels();
                auto& board = level.add<ConnctDots_GameplayManger>();
                board.p = level;
                board.parentobj = pieces;
                board._boardPrefab = {"Board", [frame](Object& made) {
                                          made.add<SpriteRenderer>({.sprite = frame, .order = board_order});
                                      }};
                board._bgCellPrefab = {
                    "Cell", [cell](Object& made) {
                        made.add<SpriteRenderer>({.sprite = cell, .size = Vec2{0.96f}, .order = cell_order});
                    }};
                board._nodePrefab = node_template();
                board.NodeColors = colours;
                for (const char* mark : marks)
                    board.NodeMarks.push_back(load_sprite(fmt::format("connectdots/mark_{}", mark)));
                board._clickHighlight =
                    add_sprite(level, "ClickHighlight", {.sprite = sprites::disc(), .order = pointer_order});
                // link_sound() runs once, when the handler is made; the handler keeps the result
                // and plays it for each new link.
                board.linked.subscribe([tick = Sound(link_sound())] { audio().play(tick, 0.7f); });
                board.solved.subscribe([confetti] { celebrate(*confetti); });
                add_stand(level, board);
            }};
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.orthographic = true});
    add_backdrop(root, load_sprite("connectdots/dusk"));
    Object& hud = add_hud(root);

    auto& game = root.add<instantiateobj>();
    game.parent = root.add_child("Levels");
    game.pointsound = root.add<AudioSource>({.sound = joined_sound(), .volume = 0.6f});
    game.score = add_counter(hud, "Score", kit::icon(kit::Icon::Star));
    Object& sparkles = root.add_child("WinSparkles");
    ParticlesDef burst = twinkles(0.6f);
    burst.burst = 90;
    burst.colours = colours;
    sparkles.add<SparkleOverBoard>();  // first, so that it has moved them before they start
    sparkles.add<Particles>(burst);
    // Stays off until a win. Switching it on runs SparkleOverBoard::on_enable, which fits the
    // sparkles to the board then in view.
    sparkles.set_active(false);
    game.winparticles = sparkles;
    game.loading = add_loading_cover(hud, rgb(0x2E2A72));
    // A lighter veil, so the solved board still glows through while the next one is made.
    game.loading->get<Image>().colour = rgb(0x2E2A72).with_alpha(0.55f);
    add_hint(hud, {.caption = "Join each pair of dots and fill every cell",
                   .shows_hand = false,
                   .caption_height = 300});
    // The confetti belongs to the HUD rather than to a level, so each level made from this
    // template refers to the same one.
    game.obj = level_template(add_confetti(hud));
}

}  // namespace games::connectdots
