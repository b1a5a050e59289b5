#pragma once

#include "engine/scene/object.hpp"

namespace games::connectdots {

/// Connect the Dots: pairs of glowing dots to join by paths that fill the board.
void build(engine::Object& root);

}  // namespace games::connectdots
