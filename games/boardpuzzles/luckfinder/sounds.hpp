#pragma once

#include "games/common/game.hpp"

namespace games::luckfinder {

Sound deal_sound();
/// A shimmer that rises for the second of the reveal.
Sound suspense_sound();
Sound lucky_sound();
Sound unlucky_sound();

}  // namespace games::luckfinder
