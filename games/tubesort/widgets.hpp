#pragma once

#include "games/tubesort/game_manager.hpp"

/// What the game's screens share.
namespace games::tubesort {

Sprite cap_picture(int cap);
Sprite star_picture();

/// In the order of `art/glyphs.svg`. White, like the kit's icons.
enum class ToolGlyph { MusicOn, MusicOff, ExtraTube };
Sprite tool_glyph(ToolGlyph which);

/// Gives a kit button its handler, and a tick that follows the game's own sound switch.
Object& on_click(Button& button, Action handler);
Object& add_video_badge(Object& button, Vec2 at);
/// Returns what sets off a burst of stars with a chime.
Action add_star_shower(Object& parent, Vec2 at, ColorSortGameManager& game);

}  // namespace games::tubesort
