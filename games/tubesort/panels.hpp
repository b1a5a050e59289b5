#pragma once

#include "games/tubesort/game_manager.hpp"

/// The screens that open over the board. Each takes every touch while it shows.
namespace games::tubesort {

/// It starts hidden, and shows `toolbar` again when it is closed.
Object& add_shop(Object& hud, Object& toolbar, ColorSortGameManager& game);
Object& add_completion_panel(Object& hud, ColorSortGameManager& game);
/// It shows on the first level.
Object& add_tutorial(Object& hud, ColorSortGameManager& game);

}  // namespace games::tubesort
