/*
 * Declares the builder that sets up this scene under a given root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::popmachine {

void build(Object& root);

}  // namespace games::popmachine
