#include "games/boardpuzzles/twistycube/screens.hpp"

#include "games/boardpuzzles/twistycube/sounds.hpp"
#include "games/common/hud.hpp"

namespace games::twistycube {
namespace {

constexpr float tool_spacing = 200, tool_height = 150, caption_drop = 100;

using Type = MainController::InterfaceType;

/// A round button with a word beneath it.
void add_tool(Object& panel, std::string name, float x, kit::Icon icon, std::string caption, Action handler,
              Colour colour) {
    Button& button =
        kit::add_icon_button(panel, std::move(name), {.anchor = anchor::bottom, .at = {x, tool_height}}, icon,
                             std::move(handler), colour);
    add_text(button.object(), "Caption", {.at = {0, -caption_drop}, .size = {220, 50}}, std::move(caption),
             {.size = 34, .colour = palette::ink.with_alpha(0.8f), .outline = 0.12f});
}

float place_in_row(int index, int count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * tool_spacing;
}

Object& add_title_screen(Object& hud, MainController& controller) {
    Object& panel = add_rect(hud, "TitleScreen", Layout::fill());
    Object& card = kit::add_card(
        panel, "TitleCard", {.anchor = anchor::top, .at = {0, -310}, .size = {760, 190}}, palette::white, 95);
    add_text(card, "Title", {.at = {0, 22}}, "Twisty Cube", {.size = 86, .colour = palette::ink});
    add_text(card, "Subtitle", {.at = {0, -48}}, "Turn the layers, match the colours",
             {.size = 36, .colour = palette::violet});
    kit::add_text_button(panel, "Practice", {.anchor = anchor::bottom, .at = {0, 390}}, "Practice",
                         action(controller, &MainController::OnPracticeButtonClick), palette::mint);
    kit::add_text_button(panel, "Challenge", {.anchor = anchor::bottom, .at = {0, 220}}, "Challenge",
                         action(controller, &MainController::OnChallengeButtonClick), palette::coral);
    return panel;
}

Object& add_practice_screen(Object& hud, MainController& controller) {
    Object& panel = add_rect(hud, "PracticeScreen", Layout::fill());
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
    for (int i = 0; const auto& tool : tools)
        add_tool(panel, tool.name, place_in_row(i++, std::ssize(tools)), tool.icon, tool.caption,
                 action(controller, tool.handler), tool.colour);
    add_hint(panel, {.caption = "Slide across the stickers to turn a layer",
                     .at = {0.5f, 0.52f},
                     .to = Vec2{0.62f, 0.55f},
                     .caption_height = 330});
    return panel;
}

Object& add_challenge_screen(Object& hud, MainController& controller, Ref<Text>& turns_left) {
    Object& panel = add_rect(hud, "ChallengeScreen", Layout::fill());
    turns_left =
        add_counter(panel, "TurnsLeft", kit::icon(kit::Icon::Star),
                    {.anchor = anchor::top, .at = {0, -kit::hub_bar_height - 60}, .size = {420, 116}});
    turns_left->style.colour = palette::coral;
    // The kit's icons are white, to be tinted.
    turns_left->object().parent()->find("Picture")->get<Image>().colour = palette::sun;
    add_tool(panel, "ChallengeUndo", place_in_row(0, 2), kit::Icon::Undo, "Undo",
             action(controller, &MainController::OnUndoButtonClick), palette::sky);
    add_tool(panel, "ChallengeQuit", place_in_row(1, 2), kit::Icon::Home, "Title",
             action(controller, &MainController::OnQuitButtonClick), palette::coral);
    return panel;
}

}  // namespace

void CubeScreens::on_start() {
    controller->changed.subscribe(*this, [this] { refresh(); });
    refresh();
}

void CubeScreens::refresh() {
    const Type type = controller->interfaceType;
    title->set_active(type == Type::Splash);
    practice->set_active(type == Type::Practice);
    challenge->set_active(type == Type::Game);
    const int left = controller->stepLeft;
    turnsLeft->text = left == 1 ? "1 turn left" : fmt::format("{} turns left", left);
}

void add_screens(Object& hud, MainController& controller) {
    auto& screens = hud.add<CubeScreens>();
    screens.controller = controller;
    screens.title = add_title_screen(hud, controller);
    screens.practice = add_practice_screen(hud, controller);
    screens.challenge = add_challenge_screen(hud, controller, screens.turnsLeft);
}

}  // namespace games::twistycube
