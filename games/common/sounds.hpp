#pragma once

#include "games/common/game.hpp"

/// The few sounds that games share. What a toy itself sounds like belongs in its own folder.
namespace games::sounds {

/// A short rising phrase for a win.
Sound fanfare();

/// A slow, soft pentatonic loop. Each `tune` is another melody; `key` shifts it by semitones.
Sound calm_music(int tune, float key = 0);

}  // namespace games::sounds
