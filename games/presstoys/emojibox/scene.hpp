/*
 * Declares the one function that fills a root object with the emoji box scene.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::emojibox {

void build(Object& root);

}  // namespace games::emojibox
