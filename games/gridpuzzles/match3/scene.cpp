/*
 * Builds the scene for two toys that share all their rules and differ only in a Look of pictures,
 * colours, messages and sounds. Each entry point fills in a Look and hands it to one builder,
 * which sets up camera, tray, manager, board, sparkles and controls. The manager is the meeting
 * point: it receives the game data before the board is added, and the labels and buttons are tied
 * to it at the end.
 */
#include "games/gridpuzzles/match3/scene.hpp"

#include "games/common/hud.hpp"
#include "games/common/sounds.hpp"
#include "games/common/view.hpp"
#include "games/gridpuzzles/match3/board.hpp"
#include "games/gridpuzzles/match3/hint.hpp"
#include "games/gridpuzzles/match3/match3_manager.hpp"
#include "games/gridpuzzles/match3/sounds.hpp"
#include "games/gridpuzzles/match3/touch_system.hpp"

namespace games::match3 {
namespace {

constexpr int board_cells = 6;
// Cells are one unit wide, so six of them leave a rim of 0.3 on each side of the tray, and a gem
// leaves 0.05 on each side of its cell.
constexpr float gem_size = 0.9f, tray_size = 6.6f;
// Drawing order from back to front. The glow lies between the cells and the gems, so it shines
// around a gem without covering it.
enum Order {
    backdrop_order = -30,
    tray_order = -20,
    cell_order = -10,
    glow_order = -1,
    gem_order = 0,
    text_order = 10
};

/// Everything in which the two toys differ.
struct Look {
    // Neither toy sets this, so the pictures of both come from the same folder.
    std::string_view folder = "match3";
    std::array<std::string_view, 7> gems;
    std::string_view special, backdrop, tray, cell;
    Colour light_cell, dark_cell, ink, outline, sparkle;
    std::vector<std::string> messages;
    Sound swap, match, music;
};

Clip scale_clip(Object& target, float seconds, Keyframes<Vec3> keys, bool loops = false) {
    return Clip(seconds, loops).scale(target, std::move(keys));
}

/// Appears, rests, pulses in a glow while hinted and vanishes, on the triggers "creating" and "matched"
/// and the bool "hinting".
Animator& add_gem_animator(Object& gem) {
    Object& glow =
        add_sprite(
            gem, "HintGlow",
            {.sprite = sprites::glow(), .size = Vec2{1.6f}, .order = glow_order, .colour = palette::sun})
            .object();
    // Scale 0 keeps the glow out of sight until the Hinting clip takes it over.
    glow.set_local_scale(0);
    auto& animator = gem.add<Animator>();
    // No transition leads into Hidden, so a gem is in it only at the start, at scale 0, until
    // "creating" is triggered.
    animator.add_state("Hidden", scale_clip(gem, 0.1f, {{0, Vec3{0}}}))
        .add_state("Creating",
                   scale_clip(gem, 0.3f, {{0, Vec3{0}}, {0.2f, Vec3{1.12f}, Ease::OutSine}, {0.3f, Vec3{1}}}))
        .add_state("Idle", scale_clip(gem, 0.1f, {{0, Vec3{1}}}))
        .add_state("Hinting",
                   Clip::looping(0.8f)
                       .scale(gem, {{0, Vec3{1}}, {0.4f, Vec3{1.22f}}, {0.8f, Vec3{1}}})
                       .scale(glow, {{0, Vec3{0.8f}}, {0.4f, Vec3{1.1f}}, {0.8f, Vec3{0.8f}}})
                       .rotation(gem, {{0, Vec3{0}}, {0.2f, {0, 0, 8}}, {0.6f, {0, 0, -8}}, {0.8f, Vec3{0}}}))
        .add_state(
            "Matched",
            Clip(0.3f)
                .scale(gem, {{0, Vec3{1}}, {0.1f, Vec3{1.25f}, Ease::OutSine}, {0.3f, Vec3{0}, Ease::InBack}})
                .rotation(gem, {{0, Vec3{0}}, {0.3f, {0, 0, 40}}}));
    // The two transitions without a "from" are not tied to one state, so a gem can be matched even
    // while it is hinting. A hint set while a gem is still appearing waits until Creating has run
    // out and Idle is reached. Nothing follows Matched by itself: the gem rests at scale 0.
    animator.add_transition({.to = "Creating", .conditions = {when::triggered("creating")}})
        .add_transition({.from = "Creating", .to = "Idle", .after_clip = true})
        .add_transition({.to = "Matched", .conditions = {when::triggered("matched")}})
        .add_transition({.from = "Idle", .to = "Hinting", .conditions = {when::is_true("hinting")}})
        .add_transition({.from = "Hinting", .to = "Idle", .conditions = {when::is_false("hinting")}});
    return animator;
}

template <class Kind>
Template gem_template(std::string name, Sprite picture, bool glows) {
    // The picture and the flag are captured by value, because the template makes its gems long
    // after this function has returned.
    return {std::move(name), [picture, glows](Object& gem) {
                gem.add<SpriteRenderer>({.sprite = picture, .size = Vec2{gem_size}, .order = gem_order});
                if (glows) {
                    Object& halo = add_sprite(gem, "Glow",
                                              {.sprite = sprites::glow(),
                                               .size = Vec2{1.8f},
                                               .order = glow_order,
                                               .colour = rgb(0xFFF2A0)})
                                       .object();
                    // The halo has an animator of its own on a child object, so it goes on pulsing
                    // whatever state the gem is in. It ends at the scale it began with, 0.9, so
                    // the loop has no jump.
                    halo.add<Animator>(Clip::looping(1.6f).scale(
                        halo, {{0, Vec3{0.9f}}, {0.8f, Vec3{1.1f}}, {1.6f, Vec3{0.9f}}}));
                }
                // The touch area is a full cell, larger than the picture, so there is no dead
                // strip between neighbouring gems.
                gem.add<Collider2D>({.shape = shape::Rectangle{Vec2{1}}});
                add_gem_animator(gem);
                // Added last, when the renderer, the collider and the animator are already on the
                // object.
                gem.add<Kind>();
            }};
}

void fill_data(GameData& data, const Look& look) {
    constexpr std::array kinds{GemType::Milk,    GemType::Apple,   GemType::Orange, GemType::Bread,
                               GemType::Lettuce, GemType::Coconut, GemType::Flower};
    // Kinds and picture names are paired by position: index 1 is Apple, drawn as "apple" in one
    // toy and "ruby" in the other. Changing the order of one list alone would give kinds the wrong
    // pictures.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        data.gems.push_back(
            {.type = kinds[i], .sprite = load_sprite(fmt::format("{}/{}", look.folder, look.gems[i]))});
    // The name "Blender" is the key by which the special gem is looked up. It stays the same in
    // both toys, even where the picture is a prism.
    data.specialGems.push_back(
        {"Blender", gem_template<SpecialItem>(
                        "Blender", load_sprite(fmt::format("{}/{}", look.folder, look.special)), true)});
    // These names are keys too, and are the same for both toys, so code that asks for a clip
    // needn't know which toy is running.
    data.audioClipInfos = {{"bgm", look.music}, {"swap", look.swap}, {"match", look.match}};
    data.comboMessages = look.messages;
}

Text& add_world_text(Object& root, std::string name, Vec3 at, float size, Colour colour, Colour outline,
                     Vec2 alignment = align::centre) {
    Text& text = root.add_child(std::move(name), at)
                     .add<Text>("", TextStyle{.size = size,
                                              .colour = colour,
                                              .alignment = alignment,
                                              .outline = 0.14f,
                                              .outline_colour = outline,
                                              .shadow_drop = 0.06f});
    text.order = text_order;
    return text;
}

/// Keeps the combo out of sight until there are points to show.
class HideWithoutPoints : public Behaviour {
public:
    explicit HideWithoutPoints(Text& points) : points_(points) {}

    // Compares with the exact text "+0", so it depends on how the manager writes the points. It
    // sits on the holder and switches the child, so its own object stays active and can show the
    // combo again.
    void on_late_frame() override { object().child(0).set_active(points_->text != "+0"); }

private:
    Ref<Text> points_;
};

/// A quick swell, on the trigger "pulse".
Ref<Animator> add_pulse(Object& label) {
    // Pulse ends at scale 1, where Rest holds the label, so there is no jump on the way back.
    auto& animator = label.add<Animator>();
    animator.add_state("Rest", scale_clip(label, 0.1f, {{0, Vec3{1}}}))
        .add_state("Pulse",
                   scale_clip(label, 0.35f,
                              {{0, Vec3{0.6f}}, {0.15f, Vec3{1.3f}, Ease::OutBack}, {0.35f, Vec3{1}}}));
    animator.add_transition({.to = "Pulse", .conditions = {when::triggered("pulse")}})
        .add_transition({.from = "Pulse", .to = "Rest", .after_clip = true});
    return animator;
}

void add_board(Object& root, const Look& look) {
    add_sprite(root, "Tray",
               {.sprite = load_sprite(fmt::format("{}/{}", look.folder, look.tray)),
                .size = Vec2{tray_size},
                .order = tray_order});
    const Sprite cell = load_sprite(fmt::format("{}/{}", look.folder, look.cell));
    for (int x = 0; x < board_cells; ++x) {
        for (int y = 0; y < board_cells; ++y) {
            // Centres the board on the origin: cell (0,0) is at (-2.5, -2.5) and (5,5) at (2.5,
            // 2.5). These squares are only pictures and must agree with the places where Board
            // puts its gems.
            const Vec3 at{static_cast<float>(x) - 2.5f, static_cast<float>(y) - 2.5f, 0};
            add_sprite(root, "Cell",
                       {.sprite = cell,
                        .size = Vec2{0.96f},
                        .order = cell_order,
                        .colour = (x + y) % 2 ? look.light_cell : look.dark_cell},
                       at);
        }
    }
}

void add_controls(Object& root, Match3Objs_Manager& manager, const Look& look) {
    Object& hud = add_hud(root);
    // The counter's icon is the picture at index 1, the apple or the ruby, so it changes if the
    // list of gems is put in another order.
    manager.scoreText =
        add_counter(hud, "Score", load_sprite(fmt::format("{}/{}", look.folder, look.gems[1])));
    add_hint(hud, {.caption = "Swipe to swap neighbours: make rows of three",
                   .at = {0.5f, 0.5f},
                   .to = Vec2{0.62f, 0.5f},
                   .caption_height = 270});

    constexpr float row_y = 150, spacing = 220;
    kit::add_icon_button(hud, "HintButton", {.anchor = anchor::bottom, .at = {-spacing, row_y}},
                         kit::Icon::Bulb, action(manager, &Match3Objs_Manager::Hintftn), palette::sun);
    kit::add_icon_button(hud, "ShuffleButton", {.anchor = anchor::bottom, .at = {0, row_y}},
                         kit::Icon::Shuffle, action(manager, &Match3Objs_Manager::shuffle), palette::sky);
    Button& mute = kit::add_icon_button(hud, "MuteButton", {.anchor = anchor::bottom, .at = {spacing, row_y}},
                                        kit::Icon::SoundOn, {}, palette::coral);
    // Mute is called first, and the glyph is then chosen from the flag as it stands afterwards, so
    // the button shows the state that is really in force.
    mute.clicked.subscribe([glyph = Ref<Image>(mute.object().find("Glyph")->get<Image>())] {
        Match3Objs_Manager::Mute(!Match3Objs_Manager::soundMuted);
        glyph->sprite = kit::icon(Match3Objs_Manager::soundMuted ? kit::Icon::SoundOff : kit::Icon::SoundOn);
    });
    // The flag is static and outlives the scene, while the button is made with the SoundOn glyph;
    // a game opened again while muted needs the other one.
    if (Match3Objs_Manager::soundMuted)
        mute.object().find("Glyph")->get<Image>().sprite = kit::icon(kit::Icon::SoundOff);

    // The tray reaches from -3.3 to 3.3, so the message at 3.95 stands above it and the combo at
    // -3.75 below it.
    manager.msgText = add_world_text(root, "Message", {0, 3.95f, 0}, 0.62f, look.ink, look.outline);
    manager.msgPulse = add_pulse(manager.msgText->object());
    Object& holder = root.add_child("ComboHolder", {0, -3.75f, 0});
    Object& combo = holder.add_child("Combo");
    // Points and multiplier share one x, the first aligned right and the second left, so "+6" and
    // " x2" meet there however long they grow. Both are children of "Combo", so one pulse swells
    // them together.
    manager.comboScoreText =
        add_world_text(combo, "ComboScore", {0.05f, 0, 0}, 0.5f, look.ink, look.outline, align::right);
    manager.comboMultiplierText = add_world_text(combo, "ComboMultiplier", {0.05f, 0, 0}, 0.5f,
                                                 palette::coral, look.outline, align::left);
    manager.comboPulse = add_pulse(combo);
    holder.add<HideWithoutPoints>(*manager.comboScoreText);
}

void build_match(Object& root, const Look& look) {
    // A view at least 7.1 wide leaves 0.25 on each side of the tray, and 9.6 in height has room
    // for both lines of text.
    add_camera(root, {.orthographic = true, .keeps_in_view = {7.1f, 9.6f}, .bottom_margin = 260});
    add_backdrop(root, load_sprite(fmt::format("{}/{}", look.folder, look.backdrop)));
    add_board(root, look);

    auto& manager = root.add<Match3Objs_Manager>();
    // The data is complete before touch, hint and board are added, so whatever they look up in it
    // is already there.
    manager.gameData = std::make_unique<GameData>();
    fill_data(*manager.gameData, look);
    root.add<TouchSystem>();
    root.add<Hint>();
    auto& board = root.add_child("Board").add<Board>();
    // The plain gem has no picture of its own, since the sprites belong to the kinds in the game
    // data.
    board.gemPrefab = gem_template<Item>("Gem", {}, false);

    auto& sparkles = root.add_child("Sparkles").add<Particles>(twinkles(0.35f));
    // The colour is copied, because the Look is a temporary of the entry point and is gone once
    // the scene is built. The particles are held by reference and belong to the same scene. Each
    // cleared gem gives 3 sparkles, so a row of three gives 9.
    board.cleared.subscribe([&sparkles, colour = look.sparkle](const std::vector<Ref<Item>>& gems) {
        for (const Ref<Item>& gem : gems)
            if (gem) sparkles.emit_at(gem->object().position(), 3, colour);
    });
    add_controls(root, manager, look);
}

}  // namespace

void build(Object& root) {
    // The gem names must follow the order of kinds in fill_data. The messages go by combo: a
    // single match shows the first, a combo of two the second.
    build_match(root,
                {.gems = {"milk", "apple", "orange", "bread", "lettuce", "coconut", "flower"},
                 .special = "blender",
                 .backdrop = "picnic",
                 .tray = "tray",
                 .cell = "cell",
                 .light_cell = rgb(0xFFFFFF),
                 .dark_cell = rgb(0xFFEFD8),
                 .ink = palette::ink,
                 .outline = palette::white,
                 .sparkle = rgb(0xFFF4C0),
                 .messages = {"Yummy!", "Tasty!", "Delicious!", "Scrumptious!", "Snack attack!", "Feast!"},
                 .swap = snack_swap_sound(),
                 .match = snack_match_sound(),
                 .music = sounds::calm_music(3)});
}

// The same game in other clothes: the kinds keep their types, so GemType::Flower appears here as a
// rose and GemType::Milk as a sapphire.
void build_jewels(Object& root) {
    build_match(root,
                {.gems = {"sapphire", "ruby", "topaz", "emerald", "aquamarine", "amethyst", "rose"},
                 .special = "prism",
                 .backdrop = "velvet",
                 .tray = "case",
                 .cell = "cushion",
                 .light_cell = rgb(0xFFFFFF),
                 .dark_cell = rgb(0xD8CCFF),
                 .ink = rgb(0xFFE6A0),
                 .outline = rgb(0x1C1248),
                 .sparkle = rgb(0xFFFFFF),
                 .messages = {"Shiny!", "Sparkling!", "Brilliant!", "Dazzling!", "Radiant!", "Priceless!"},
                 .swap = jewel_swap_sound(),
                 .match = jewel_match_sound(),
                 .music = sounds::calm_music(7, -3)});
}

}  // namespace games::match3
