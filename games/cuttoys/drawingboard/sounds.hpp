#pragma once

#include "games/common/game.hpp"

namespace games::drawingboard {

/// Graphite on paper, looping while the pencil moves.
Sound scribble_sound();
/// Rubber on paper, looping while the eraser moves.
Sound rub_sound();
/// A sticker pressed down onto the paper.
Sound stamp_sound();
/// The sheet swept clean.
Sound clear_sound();
/// The drawing put away: a soft shutter and a little chime.
Sound save_sound();

}  // namespace games::drawingboard
