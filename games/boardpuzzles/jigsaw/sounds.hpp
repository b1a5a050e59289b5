#pragma once

#include "games/common/game.hpp"

namespace games::jigsaw {

/// A cardboard piece seating in its place: a papery click on a soft wooden thump.
Sound snap_sound();
/// A piece lifted off the table.
Sound pick_sound();
/// All the pieces sliding apart over the table.
Sound scatter_sound();
/// A little marimba run for a finished picture.
Sound picture_done_sound();

}  // namespace games::jigsaw
