#include "games/boardpuzzles/wordcolour/scene.hpp"

#include "games/boardpuzzles/wordcolour/sounds.hpp"
#include "games/boardpuzzles/wordcolour/word_color_match_manager.hpp"
#include "games/common/hud.hpp"
#include "games/common/view.hpp"

namespace games::wordcolour {
namespace {

using Manager = wordColorMatchManager;

struct Ink {
    const char* name;
    Colour colour;
};

/// Words are always written on slate, and only the frame round it changes colour.
constexpr Ink inks[] = {{"Red", rgb(0xFF4545)},    {"Blue", rgb(0x40A4FF)},   {"Green", rgb(0x3CDC64)},
                        {"Yellow", rgb(0xFFEE3C)}, {"Purple", rgb(0xB070FF)}, {"Orange", rgb(0xFF9A24)},
                        {"White", rgb(0xFFFFFF)},  {"Pink", rgb(0xFFA6D8)},   {"Brown", rgb(0xC08A58)}};
constexpr float grid_side = 980, grid_height = -150;

/// A framed slate, and the word on it.
Text& add_slate(Object& parent, std::string name, const Layout& layout, float letter_size) {
    Object& shadowed = kit::add_card(parent, name + "Card", layout, palette::white, 56);
    Object& frame = add_image(shadowed, std::move(name), Layout::fill(),
                              {.sprite = sprites::rounded(), .bottom_shade = rgb(0xE4E0F4), .border = 56})
                        .object();
    add_image(frame, "Slate", Layout::fill(17), {.sprite = load_sprite("wordcolour/slate")});
    return add_text(frame, "Word", Layout::fill(32), "",
                    {.size = letter_size,
                     .overflow = Overflow::Shrink,
                     .shadow_drop = 0.04f,
                     .shadow_colour = rgb(0x100C30, 0.6f)});
}

Object& add_grid(Object& hud, Manager& manager, const char* name, int columns,
                 std::vector<Ref<Text>>& labels) {
    constexpr float gap = 26;
    const float side = (grid_side + gap) / static_cast<float>(columns) - gap;
    Object& grid = add_rect(hud, name, {.at = {0, grid_height}});
    grid.add<Grid>({.cell = Vec2{side}, .spacing = Vec2{gap}, .columns = columns});
    kit::pop_in_when_shown(grid);
    for (int i = 0; i < columns * columns; ++i) {
        Text& label = add_slate(grid, fmt::format("Answer{}", i), {}, side * 0.245f);
        Object& button = *label.object().parent();
        button.add<Button>(action(manager, &Manager::clickEventOfBtn, i)).pressed_scale = 1;
        Clip wiggle(0.6f);
        wiggle.rotation(*button.parent(), {{0, {}}, {0.08f, {0, 0, 6}}, {0.6f, {}, Ease::OutElastic}})
            .scale(*button.parent(), {{0, Vec3{1}}, {0.08f, Vec3{1.08f}}, {0.4f, Vec3{1}}});
        button.add<Animator>(std::move(wiggle)).set_enabled(false);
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
    for (float column = -1; const auto& [word, ink] : {std::pair{0, 0}, {1, 3}, {2, 2}}) {
        Text& sample = add_slate(card, "Sample", {.at = {280 * column, 60}, .size = Vec2{258}}, 66);
        sample.text = inks[word].name;
        sample.style.colour = inks[ink].colour;
        sample.object().parent()->parent()->set_local_euler({0, 0, -5 * column++});
        if (word != ink)
            kit::add_badge(card, "Tick", {.at = {0, -66}, .size = Vec2{92}}, kit::Icon::Tick, palette::mint);
    }
    kit::add_text_button(card, "EasyButton", {.at = {0, -250}}, "Easy",
                         action(manager, &Manager::easyModeBtn));
    kit::add_text_button(card, "HardButton", {.at = {0, -425}}, "Hard",
                         action(manager, &Manager::hardModeBtn), palette::coral);
    return card;
}

void add_clock_and_counts(Object& hud, Manager& manager) {
    constexpr float height = grid_height + grid_side / 2 + 118;
    Object& clock =
        kit::add_card(hud, "Clock", {.at = {0, height + 14}, .size = Vec2{216}}, palette::white, 108);
    manager.timerPanel = clock;
    manager.timerImage = add_image(
        clock, "TimeLeft", Layout::fill(10),
        {.sprite = sprites::disc(), .colour = palette::violet, .fill_from = FillFrom::TopClockwise});
    add_image(clock, "Dial", Layout::fill(34), {.sprite = sprites::disc()});
    manager.timerText = add_text(clock, "Seconds", {}, "", {.size = 80});

    Object& during_play = add_rect(hud, "DuringPlay", Layout::fill());
    manager.selectdifficultypanel = during_play;
    manager.correcttext = add_counter(during_play, "Right", {}, {.at = {-318, height}, .size = {344, 110}});
    manager.wrongtext = add_counter(during_play, "Wrong", {}, {.at = {318, height}, .size = {344, 110}});
    manager.correcttext->style.colour = palette::mint.deeper(0.6f);
    manager.wrongtext->style.colour = palette::coral.deeper(0.2f);
    kit::add_icon_button(during_play, "ModeButton", top_centre, kit::Icon::Undo,
                         action(manager, &Manager::backbtn), palette::coral);
}

void add_results(Object& hud, Manager& manager) {
    const kit::Dialog time_up = kit::add_dialog(hud, "TimeUp", {640, 360}, "Time's up");
    kit::add_waiting_dots(time_up.card, {.at = {0, -80}});
    manager.fetchresultPanel = time_up.panel;

    const ResultPanel result = add_result_panel(hud, "ResultPanel", "Your minute", "Play again",
                                                action(manager, &Manager::playagain));
    manager.resultPanel = result.panel;
    manager.resultshow = add_text(result.card, "Asked", {.at = {0, 110}}, "", {.size = 54});
    manager.resultshow1 = add_text(result.card, "Correct", {.at = {0, 20}}, "",
                                   {.size = 54, .colour = manager.correcttext->style.colour});
    manager.resultshow2 = add_text(result.card, "Incorrect", {.at = {0, -70}}, "",
                                   {.size = 54, .colour = manager.wrongtext->style.colour});
    add_confetti(result.panel).set_active(true);
}

}  // namespace

void build(Object& root) {
    add_camera(root, {.orthographic = true});
    add_backdrop(root, load_sprite("wordcolour/desk"));
    auto& manager = root.add<Manager>();
    for (const Ink& ink : inks) {
        manager.allcolors.push_back(ink.colour);
        manager.allColorsNames.emplace_back(ink.name);
    }
    manager.rightsource = root.add<AudioSource>({.sound = right_sound()});
    manager.wrongsource = root.add<AudioSource>({.sound = wrong_sound()});
    manager.asked.subscribe([scribble = scribble_sound()] { audio().play(scribble); });

    Object& hud = add_hud(root);
    manager.easyPanel = add_grid(hud, manager, "EasyPanel", 2, manager.easyBtns);
    manager.hardPanel = add_grid(hud, manager, "HardPanel", 3, manager.hardbtns);
    add_clock_and_counts(hud, manager);
    manager.startSelectionPanel = add_mode_choice(hud, manager);
    add_results(hud, manager);
}

}  // namespace games::wordcolour
