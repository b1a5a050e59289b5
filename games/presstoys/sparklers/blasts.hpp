#pragma once

#include "games/presstoys/sparklers/touch_fireworks.hpp"

namespace games::sparklers {

/// The six fireworks, each named "Blast". They show `depth` beyond where they are made.
std::array<Template, TouchFireworks::blast_count> blast_templates(float depth);

}  // namespace games::sparklers
