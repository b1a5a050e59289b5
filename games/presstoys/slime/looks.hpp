#pragma once

#include "games/common/game.hpp"

namespace games::slime {

/// The folds that a slime was poured in. They are only shading, and move with the sheet.
struct Folds {
    /// The way that they run, and how many there are.
    float degrees;
    float density;
    /// How much they meander, and how high they stand.
    float swirl;
    float height;
};

/// Wet slime in the colours of its texture, streaked with those of its vertices.
MaterialPtr slime_material();
void set_folds(Material& slime, const Folds& folds);
/// A decoration that lies on the slime, at a size and an angle of its own.
Template charm_template();
/// A dollop, for a preset's button.
Sprite dollop_picture(TexturePtr texture);

}  // namespace games::slime
