#pragma once

#include "shell/kit/kit.hpp"
#include "shell/menu_hub.hpp"
#include "shell/scene/main_scene.hpp"

// The pieces of the main scene. Each builds its objects and links them to the hub.
namespace shell {

/// The pastel wash behind the menu and the start panel.
void add_wash(Object& parent);
void add_icon_pages(Object& menu, TavelSVManager& hub, const std::vector<MenuGame>& games);
void add_tray(Object& menu, TavelSVManager& hub);
void add_quotes_panel(Object& canvas, TavelSVManager& hub);
void add_rating_panel(Object& canvas, TavelSVManager& hub);
void add_quit_panel(Object& canvas, TavelSVManager& hub, GoogleAdMobController& ads);
void add_onboarding_panels(Object& canvas, TavelSVManager& hub);

/// The cross in a dialog's corner.
void add_close_button(const kit::Dialog& dialog, Action handler);

}  // namespace shell
