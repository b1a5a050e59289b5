#pragma once

#include "games/common/game.hpp"

namespace games::connectdots {

/// A path grows by a cell: a soft rubbery blip.
Sound link_sound();
/// A pair of dots is joined: two warm bell notes.
Sound joined_sound();

}  // namespace games::connectdots
