/*
 * Builds the scene of a game of finding the one word written in the wrong colour. build() adds the
 * manager before the HUD; the helpers then hang their objects under the HUD, store references to
 * them in the manager and bind the buttons to its methods. From there the manager drives the
 * scene: it writes words and colours, shows and hides panels, and raises `asked`, which the keys
 * and the scribble sound answer. The references must be set before the manager's on_start runs,
 * since that already writes to the texts and panels.
 */
#include "games/boardpuzzles/wordcolour/scene.hpp"

#include "games/boardpuzzles/wordcolour/inks.hpp"
#include "games/boardpuzzles/wordcolour/sounds.hpp"
#include "games/boardpuzzles/wordcolour/word_color_match_manager.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::wordcolour {
namespace {

using Manager = wordColorMatchManager;

/// The tray holds the clock and the counts in its header and the grid below them. It fits a 3:4 screen
/// beneath the hub's buttons.
constexpr float tray_width = 1000, tray_height = 1190, tray_centre = -105, tray_rim = 60;
constexpr float grid_side = 880, header_height = 210;
// Worked up from the tray's bottom edge: -105 - 595 + 60 + 440 = -200, so the grid spans -640 to
// 240.
constexpr float grid_centre = tray_centre - tray_height / 2 + tray_rim + grid_side / 2;
// Worked down from the top edge: -105 + 595 - 105 - 10 = 375, so the header spans 270 to 480 and
// clears the grid by 30.
constexpr float header_centre = tray_centre + tray_height / 2 - header_height / 2 - 10;
/// A key's bezel: its rim, and the thicker edge beneath that shows its depth.
constexpr float bezel_rim = 0.062f, bezel_lip = 0.06f;

/// A key that sinks towards the tray while a finger holds it.
class AnswerKey : public Button {
public:
    using Button::Button;

    void on_pointer_down(const PointerEvent& event) override {
        Button::on_pointer_down(event);
        // A count and not a flag, so that with two fingers on the key it stays down until the last
        // one lifts.
        ++held_;
    }
    void on_pointer_up(const PointerEvent& event) override {
        Button::on_pointer_up(event);
        // A finger lifted after on_enable cleared the count would otherwise leave -1, and the next
        // press would reach only 0 and not sink the key.
        held_ = std::max(held_ - 1, 0);
    }
    void on_late_frame() override {
        Button::on_late_frame();
        // Four fifths of the lip, so a 276-unit key sinks about 13.2 units.
        const float travel = rect().size().y * bezel_lip * 0.8f;
        const float target = held_ > 0 ? -travel : 0;
        if (depth_ == target) return;
        // Quickly, and on real time, like the squash.
        constexpr float approach = 0.5f, rest = 0.5f;
        // Halving alone would only creep up on the target, so the last half unit is jumped: 0,
        // -6.6, -9.9, -11.6, -12.4, -12.8, then -13.2 exactly. That is what lets the equality test
        // above end the work.
        depth_ = std::abs(target - depth_) < rest ? target : depth_ + (target - depth_) * approach;
        object().set_local_position({0, depth_, 0});
    }
    /// Its fingers were let go when it was hidden.
    void on_enable() override {
        held_ = 0;
        depth_ = 0;
        object().set_local_position({});
    }

private:
    int held_ = 0;
    float depth_ = 0;
};

/// A glossy key: a pearl bezel, which turns green or red with the answer, round dark glass with the word.
Text& add_key(Object& parent, std::string name, const Layout& layout, float letter_size) {
    // Callers rely on this nesting: the card holds the bezel, which holds the word. The word's
    // parent takes the button and the answer's colour; its grandparent is tilted or wiggled as a
    // whole.
    Object& shadowed = kit::add_card(parent, name + "Card", layout, palette::white, 60);
    shadowed.find("Face")->set_active(false);
    Object& bezel =
        add_image(shadowed, std::move(name), Layout::fill(), {.sprite = load_sprite("wordcolour/bezel")})
            .object();
    // Fractions of the key, so one layout serves every size: at 276 units the glass is inset by
    // about 34 at the bottom and 17 on the other sides.
    const Layout glass{.anchor = {{bezel_rim, bezel_rim + bezel_lip}, {1 - bezel_rim, 1 - bezel_rim}}};
    // Shine that stays white whatever the bezel's colour, so that a green or red bezel is glossy too.
    add_image(bezel, "Shine", Layout::fill(), {.sprite = load_sprite("wordcolour/shine")});
    add_image(bezel, "Glass", glass, {.sprite = load_sprite("wordcolour/key")});
    Layout word = glass;
    word.size = Vec2{-letter_size * 0.5f, 0};
    return add_text(bezel, "Word", word, "",
                    {.size = letter_size,
                     .overflow = Overflow::Shrink,
                     .shadow_drop = 0.05f,
                     .shadow_colour = rgb(0x07081E, 0.7f)});
}

Object& add_grid(Object& hud, Manager& manager, const char* name, int columns,
                 std::vector<Ref<Text>>& labels) {
    constexpr float gap = 26;
    // Solved from columns * side + (columns - 1) * gap = grid_side: 427 for two columns, 276 for
    // three.
    const float side = (grid_side + gap) / static_cast<float>(columns) - gap;
    Object& grid = add_rect(hud, name, {.at = {0, grid_centre}});
    grid.add<Grid>({.cell = Vec2{side}, .spacing = Vec2{gap}, .columns = columns});
    kit::pop_in_when_shown(grid);
    for (int i = 0; i < columns * columns; ++i) {
        // The layout is empty because the Grid component places and sizes its cells.
        Text& label = add_key(grid, fmt::format("Answer{}", i), {}, side * 0.24f);
        Object& button = *label.object().parent();
        // The number bound here must equal the label's index in `labels`, as the manager uses it
        // both to judge the answer and to find the key again.
        button.add<AnswerKey>(action(manager, &Manager::clickEventOfBtn, i)).pressed_scale = 0.97f;
        Clip wiggle(0.6f);
        // Turns the card while AnswerKey moves the bezel inside it, so neither overwrites the
        // other's transform.
        wiggle.rotation(*button.parent(), {{0, {}}, {0.08f, {0, 0, 6}}, {0.6f, {}, Ease::OutElastic}})
            .scale(*button.parent(), {{0, Vec3{1}}, {0.08f, Vec3{1.08f}}, {0.4f, Vec3{1}}});
        // Off until the manager's set_look enables it for an answered key.
        button.add<Animator>(std::move(wiggle)).set_enabled(false);
        // Holds the label by reference, so the text must live as long as the subscription. Both
        // grids subscribe, so each question calls this for all 13 words, shown or not.
        manager.asked.subscribe([&label] { punch_scale(label.object(), Vec3{0.25f}); });
        labels.emplace_back(label);
    }
    return grid;
}

Object& add_mode_choice(Object& hud, Manager& manager) {
    Object& card = kit::add_card(hud, "ModeChoice", {.at = {0, -60}, .size = {920, 1130}}, rgb(0xFFFCF4), 72);
    kit::pop_in_when_shown(card);
    add_text(card, "Title", {.at = {0, 450}}, "Spot the fib", {.size = 92});
    add_text(card, "Rule", {.at = {0, 320}, .size = {760, 0}},
             "Tap the one word that is written in the wrong colour.",
             {.size = 46, .bold = false, .overflow = Overflow::Wrap});
    // Pairs of word and ink, as indices into `inks`: Red in red, Blue in yellow, Green in green.
    // These keys get no AnswerKey, so they only illustrate the rule.
    for (float column = -1; const auto& [word, ink] : {std::pair{0, 0}, {1, 3}, {2, 2}}) {
        Text& sample = add_key(card, "Sample", {.at = {280 * column, 60}, .size = Vec2{258}}, 62);
        sample.text = inks[word].name;
        sample.style.colour = inks[ink].colour;
        // Tilts the whole card by 5, 0 and -5 degrees. The increment comes last because the
        // position above needs the old column.
        sample.object().parent()->parent()->set_local_euler({0, 0, -5 * column++});
        // The tick's place is fixed at the middle, so the mismatched pair has to stay second in
        // the list.
        if (word != ink)
            kit::add_badge(card, "Tick", {.at = {0, -80}, .size = Vec2{92}}, kit::Icon::Tick, palette::mint);
    }
    kit::add_text_button(card, "EasyButton", {.at = {0, -250}}, "Easy",
                         action(manager, &Manager::easyModeBtn));
    kit::add_text_button(card, "HardButton", {.at = {0, -425}}, "Hard",
                         action(manager, &Manager::hardModeBtn), palette::coral);
    return card;
}

/// A count set into the tray's header, with the mark that it counts.
Text& add_count(Object& tray, std::string name, float x, kit::Icon mark, Colour colour) {
    // The tray is itself centred on tray_centre, so that is taken off to place the well relative
    // to it.
    Object& well =
        add_image(tray, name + "Well", {.at = {x, header_centre - tray_centre}, .size = {330, 112}},
                  {.sprite = load_sprite("wordcolour/well").sliced(Vec2{60}), .border = 56})
            .object();
    kit::add_badge(well, name + "Mark", {.anchor = anchor::left, .at = {58, 2}, .size = Vec2{76}}, mark,
                   colour);
    return add_text(well, std::move(name), {.anchor = anchor::fill, .at = {40, 0}, .size = {-130, -20}}, "",
                    {.size = 54, .colour = colour.lighter(0.35f), .overflow = Overflow::Shrink});
}

void add_tray_and_counts(Object& hud, Manager& manager) {
    Object& during_play = add_rect(hud, "DuringPlay", Layout::fill());
    // Despite its name, this member holds what is seen during play: the tray, the counts and the
    // way back to the choice of mode.
    manager.selectdifficultypanel = during_play;
    Object& tray =
        kit::add_card(during_play, "Tray", {.at = {0, tray_centre}, .size = {tray_width, tray_height}},
                      palette::white, 120);
    tray.find("Face")->set_active(false);
    add_image(tray, "Plastic", Layout::fill(),
              {.sprite = load_sprite("wordcolour/tray").sliced(Vec2{150}), .border = 75});
    manager.correcttext = add_count(tray, "Right", -318, kit::Icon::Tick, palette::mint);
    manager.wrongtext = add_count(tray, "Wrong", 318, kit::Icon::Close, palette::coral);
    kit::add_icon_button(during_play, "ModeButton", top_centre, kit::Icon::Undo,
                         action(manager, &Manager::backbtn), palette::coral);
}

void add_clock(Object& hud, Manager& manager) {
    constexpr float side = 196;
    // A child of the HUD and not of the tray, so header_centre is used as it is, and the manager
    // shows and hides it through timerPanel.
    Object& clock = add_rect(hud, "Clock", {.at = {0, header_centre + 10}, .size = Vec2{side}});
    manager.timerPanel = clock;
    add_image(clock, "Shadow", {.anchor = anchor::fill, .at = {0, -16}, .size = Vec2{30}},
              {.sprite = sprites::glow(), .colour = rgb(0x2E1C82, 0.5f)});
    // The extra height is matched by the upward shift, so the case overhangs by 4 at the sides and
    // bottom and by about 35 at the top.
    add_image(clock, "Case", {.anchor = anchor::fill, .at = {0, side * 0.08f}, .size = {8, side * 0.16f + 8}},
              {.sprite = load_sprite("wordcolour/stopwatch")});
    manager.timerImage = add_image(
        clock, "TimeLeft", Layout::fill(18),
        {.sprite = sprites::disc(), .colour = palette::violet, .fill_from = FillFrom::TopClockwise});
    // Covers the middle of the disc beneath, leaving a ring 18 wide that shows the time left.
    add_image(clock, "Dial", Layout::fill(36), {.sprite = sprites::disc(), .bottom_shade = rgb(0xE8E2FA)});
    manager.timerText = add_text(clock, "Seconds", {}, "", {.size = 72});
}

void add_results(Object& hud, Manager& manager) {
    // Shown first, when the clock runs out; the manager swaps it for the result panel after a
    // short pause.
    const kit::Dialog time_up = kit::add_dialog(hud, "TimeUp", {640, 360}, "Time's up");
    kit::add_waiting_dots(time_up.card, {.at = {0, -80}});
    manager.fetchresultPanel = time_up.panel;

    const ResultPanel result = add_result_panel(hud, "ResultPanel", "Your minute", "Play again",
                                                action(manager, &Manager::playagain));
    manager.resultPanel = result.panel;
    manager.resultshow = add_text(result.card, "Asked", {.at = {0, 110}}, "", {.size = 54});
    manager.resultshow1 = add_text(result.card, "Correct", {.at = {0, 20}}, "",
                                   {.size = 54, .colour = palette::mint.deeper(0.6f)});
    manager.resultshow2 = add_text(result.card, "Incorrect", {.at = {0, -70}}, "",
                                   {.size = 54, .colour = palette::coral.deeper(0.2f)});
    add_confetti_behind(result.panel);
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.orthographic = true});
    add_backdrop(root, load_sprite("wordcolour/desk"));
    auto& manager = root.add<Manager>();
    // Both lists are filled in step, so that one index gives a colour and its name.
    for (const Ink& ink : inks) {
        manager.allcolors.push_back(ink.colour);
        manager.allColorsNames.emplace_back(ink.name);
    }
    manager.rightsource = root.add<AudioSource>({.sound = right_sound()});
    manager.wrongsource = root.add<AudioSource>({.sound = wrong_sound()});
    manager.asked.subscribe([scribble = scribble_sound()] { audio().play(scribble); });

    Object& hud = add_hud(root);
    add_tray_and_counts(hud, manager);
    // The manager draws from as many inks as a grid has keys: the first 4 here, and all 9 for the
    // three columns below. A larger grid would need more inks.
    manager.easyPanel = add_grid(hud, manager, "EasyPanel", 2, manager.easyBtns);
    manager.hardPanel = add_grid(hud, manager, "HardPanel", 3, manager.hardbtns);
    add_clock(hud, manager);
    manager.startSelectionPanel = add_mode_choice(hud, manager);
    add_results(hud, manager);
}

}  // namespace games::wordcolour
