/*
 * Builds the title, practice and challenge panels and shows the one that fits the controller's
 * state. The buttons call the controller's handlers directly. The way back is the controller's
 * changed event, on which CubeScreens reads the state afresh and switches the panels, so the
 * panels keep no state of their own. The two playing screens share the dock and its round tools.
 */
#include "games/boardpuzzles/twistycube/screens.hpp"

#include "games/boardpuzzles/twistycube/sounds.hpp"
#include "games/common/hud.hpp"

namespace games::twistycube {
namespace {

// These sizes depend on each other. A button reaches 28 + 69 = 97 above the dock's middle, and its
// caption, 50 high and centred 100 below the button, ends 97 below it, so the pair sits evenly in
// the dock.
constexpr float tool_size = 138, tool_spacing = 196, tool_rise = 28, caption_drop = 100;
constexpr float dock_height = 240, dock_lift = 30, dock_margin = 56;

using Type = MainController::InterfaceType;

/// The white tray along the bottom that holds a screen's tools, clear of the cube.
Object& add_dock(Object& panel, int tools) {
    // Five tools make a dock 5 * 196 + 56 = 1036 wide, and two make one of 448.
    const float width = static_cast<float>(tools) * tool_spacing + dock_margin;
    // The position is that of the dock's centre: 30 + 240 / 2 = 150 above the bottom edge, which
    // leaves 30 free beneath.
    return kit::add_card(
        panel, "Dock",
        {.anchor = anchor::bottom, .at = {0, dock_lift + dock_height / 2}, .size = {width, dock_height}},
        palette::white.with_alpha(0.94f), 70);
}

/// A glossy coloured button with a white glyph, and its word beneath.
void add_tool(Object& dock, std::string name, float x, kit::Icon icon, std::string caption, Action handler,
              Colour colour) {
    // A corner radius of half the size makes the card a disc. Its deeper colour serves as the
    // button's rim.
    Object& base = kit::add_card(dock, std::move(name), {.at = {x, tool_rise}, .size = Vec2{tool_size}},
                                 colour.deeper(0.3f), tool_size / 2);
    // Slightly smaller than the base and raised by 5, so that more of the dark rim shows below
    // than above and the button looks thick.
    add_image(
        base, "Top", {.anchor = anchor::fill, .at = {0, 5}, .size = {-8, -12}},
        {.sprite = sprites::disc(), .colour = colour.lighter(0.06f), .bottom_shade = colour.lighter(0.75f)});
    add_image(base, "Shine", {.at = {-20, 30}, .size = {64, 34}},
              {.sprite = sprites::glow(), .colour = palette::white.with_alpha(0.55f)});
    add_image(base, "Glyph", {.anchor = {Vec2{0.24f}, Vec2{0.76f}}, .at = {0, 4}},
              {.sprite = kit::icon(icon), .colour = palette::white, .fit = Fit::Inside});
    // The caption starts 75 below the button's centre, just clear of the disc's radius of 69. Text
    // too long for its box is shrunk.
    add_text(base, "Caption", {.at = {0, -caption_drop}, .size = {200, 50}}, std::move(caption),
             {.size = 34, .colour = palette::ink, .overflow = Overflow::Shrink});
    kit::make_button(base, std::move(handler));
}

// Centres the row on the dock: with five tools the offsets run from -392 to 392 in steps of 196,
// and with two they are -98 and 98.
float place_in_row(int index, int count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * tool_spacing;
}

// The title panel, with the two ways into play. It has no button for leaving the game.
Object& add_title_screen(Object& hud, MainController& controller) {
    Object& panel = add_rect(hud, "TitleScreen", Layout::fill());
    Object& card = kit::add_card(
        panel, "TitleCard", {.anchor = anchor::top, .at = {0, -310}, .size = {760, 190}}, palette::white, 95);
    add_text(card, "Title", {.at = {0, 22}}, "Twisty Cube", {.size = 86, .colour = palette::ink});
    add_text(card, "Subtitle", {.at = {0, -48}}, "Turn the layers, match the colours",
             {.size = 36, .colour = palette::violet});
    // Side by side below the stand, so that the cube and its stand stay in sight.
    constexpr float button_gap = 240, button_height = 170;
    // Each button is 440 wide and its centre is 240 from the middle, which leaves a gap of 40
    // between the two.
    kit::add_text_button(
        panel, "Practice", {.anchor = anchor::bottom, .at = {-button_gap, button_height}, .size = {440, 150}},
        "Practice", action(controller, &MainController::OnPracticeButtonClick), palette::mint);
    kit::add_text_button(
        panel, "Challenge", {.anchor = anchor::bottom, .at = {button_gap, button_height}, .size = {440, 150}},
        "Challenge", action(controller, &MainController::OnChallengeButtonClick), palette::coral);
    return panel;
}

// The panel for free play, built from a table so that a new tool needs only a new row.
Object& add_practice_screen(Object& hud, MainController& controller) {
    Object& panel = add_rect(hud, "PracticeScreen", Layout::fill());
    // The name identifies the button's object, while the caption is what the player reads, and
    // they may differ: "Reset" is shown as "Solve".
    const struct {
        const char* name;
        kit::Icon icon;
        const char* caption;
        void (MainController::*handler)();
        Colour colour;
    } tools[] = {
        {"Scramble", kit::Icon::Shuffle, "Scramble", &MainController::OnUpsetButtonClick, palette::violet},
        {"Reset", kit::Icon::Restart, "Solve", &MainController::OnResetButtonClick, palette::mint},
        {"Undo", kit::Icon::Undo, "Undo", &MainController::OnUndoButtonClick, palette::sky},
        {"ChallengeTool", kit::Icon::Star, "Challenge", &MainController::OnChallengeButtonClick,
         palette::orange},
        {"Quit", kit::Icon::Home, "Title", &MainController::OnQuitButtonClick, palette::coral},
    };
    // The dock's width and the places in the row both follow from the table's length, so they stay
    // in step when tools are added.
    Object& dock = add_dock(panel, std::ssize(tools));
    for (int i = 0; const auto& tool : tools)
        add_tool(dock, tool.name, place_in_row(i++, std::ssize(tools)), tool.icon, tool.caption,
                 action(controller, tool.handler), tool.colour);
    add_hint(panel, {.caption = "Slide across the stickers to turn a layer",
                     .at = {0.5f, 0.52f},
                     .to = Vec2{0.62f, 0.55f},
                     .caption_height = 330});
    return panel;
}

// Hands the counter's text back through turns_left, since CubeScreens must rewrite it later. The
// counter's picture is then found by name under the text's parent.
Object& add_challenge_screen(Object& hud, MainController& controller, Ref<Text>& turns_left) {
    Object& panel = add_rect(hud, "ChallengeScreen", Layout::fill());
    turns_left =
        add_counter(panel, "TurnsLeft", kit::icon(kit::Icon::Star),
                    {.anchor = anchor::top, .at = {0, -kit::hub_bar_height - 60}, .size = {420, 116}});
    turns_left->style.colour = palette::coral;
    // The kit's icons are white, to be tinted.
    turns_left->object().parent()->find("Picture")->get<Image>().colour = palette::sun;
    Object& dock = add_dock(panel, 2);
    // Named apart from the practice screen's "Undo" and "Quit", as both panels hang under the same
    // hud and buttons are looked up by name.
    add_tool(dock, "ChallengeUndo", place_in_row(0, 2), kit::Icon::Undo, "Undo",
             action(controller, &MainController::OnUndoButtonClick), palette::sky);
    add_tool(dock, "ChallengeQuit", place_in_row(1, 2), kit::Icon::Home, "Title",
             action(controller, &MainController::OnQuitButtonClick), palette::coral);
    return panel;
}

}  // namespace

// The first refresh is needed because the controller may have settled on a screen before this
// subscription, and that change would go unseen.
void CubeScreens::on_start() {
    controller->changed.subscribe(*this, [this] { refresh(); });
    refresh();
}

void CubeScreens::refresh() {
    const Type type = controller->interfaceType;
    // The three tests compare one value with different types, so at most one panel is shown.
    title->set_active(type == Type::Splash);
    practice->set_active(type == Type::Practice);
    challenge->set_active(type == Type::Game);
    const int left = controller->stepLeft;
    // Written on every change, even while the challenge panel is hidden, so the number is right
    // when it appears. Only 1 takes the singular; zero reads "0 turns left".
    turnsLeft->text = left == 1 ? "1 turn left" : fmt::format("{} turns left", left);
}

// The fields must be filled before on_start runs, since it uses the controller and the panels at
// once.
void add_screens(Object& hud, MainController& controller) {
    auto& screens = hud.add<CubeScreens>();
    screens.controller = controller;
    screens.title = add_title_screen(hud, controller);
    screens.practice = add_practice_screen(hud, controller);
    screens.challenge = add_challenge_screen(hud, controller, screens.turnsLeft);
}

}  // namespace games::twistycube
