/*
 * Declares the call that builds the soap carving scene under root.
 */
#pragma once

#include "games/common/game.hpp"

namespace games::soapcarving {

void build(Object& root);

}  // namespace games::soapcarving
