#pragma once

#include "games/common/game.hpp"

namespace games::dice {

/// The top of the table that the tray stands on.
inline constexpr float table_height = -1.15f;

/// A table cloth in a pool of lamplight, for the floor that is fitted to the view: `Ground`'s mesh.
/// Away from the lamp the cloth's colour is multiplied by `dusk_tint`.
MeshData lamplit_cloth(Colour dusk_tint);

/// A soft dark skirt on the table round the tray's foot, which seats it there.
void add_tray_shadow(Object& root, const Outline& tray, float spread);

/// Game night: a plaid blanket, a leather dice cup and stacks of chips; on a tall screen a score pad.
MaterialPtr plaid_blanket();
void dress_game_night(Object& root, const Outline& tray);

/// A fortune teller's table: starry velvet, a pouch of loose stones and a loupe; on a tall screen
/// a string of pearls.
MaterialPtr starry_velvet();
/// Deep buttoned velvet for the jeweller's dish.
MaterialPtr tufted_velvet(Colour colour);
void dress_fortune_table(Object& root, const Outline& tray);

}  // namespace games::dice
