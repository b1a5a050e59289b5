#pragma once

#include "shell/ad_hub.hpp"

namespace shell {

/// A game as the menu knows it.
struct MenuGame {
    int number;
    std::string caption;
    /// The name of its picture, for `load_sprite`.
    std::string icon;
    Template game;
};

/// What the shell is told about the games, since it includes none of them.
struct ShellDef {
    std::vector<MenuGame> games;
    std::vector<RewardPlace> reward_places;
    Action remove_dice;
};

/// The hubs, the menu with its panels, and the start panel.
void build_main_scene(const ShellDef& def);

/// True once the start panel has handed over to the menu.
bool is_menu_ready();

}  // namespace shell
