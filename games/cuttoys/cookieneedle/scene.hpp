/*
 * Declares the one call that builds the carving scene.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::cookieneedle {

void build(Object& root);

}  // namespace games::cookieneedle
