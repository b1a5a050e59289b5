#pragma once

#include "games/common/game.hpp"

namespace games::tictactoe {

/// A tile swinging over, and landing after `landing` seconds on a note of the scale.
Sound flip_sound(int step, float landing);
/// Two falling notes, for a tie or a loss.
Sound sigh_sound();

}  // namespace games::tictactoe
