#pragma once

#include "games/common/game.hpp"

namespace games::penalty {

/// A boot meeting the ball: a deep thump with the slap of leather.
Sound kick_sound();
/// The ball striking something hard.
Sound shot_sound();
/// The ring of a metal post.
Sound post_sound();
/// Cord taking the ball.
Sound net_sound();
/// The crowd roaring a goal.
Sound cheer_sound();
/// The crowd murmuring between shots; it loops.
Sound crowd_sound();

}  // namespace games::penalty
