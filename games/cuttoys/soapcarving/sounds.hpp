#pragma once

#include "games/common/game.hpp"

namespace games::soapcarving {

/// A piece of soap shaved off: a soft, crisp crunch.
Sound carve_sound();
/// The blade slides over the soap.
Sound slide_sound();
/// A layer is done and the knife goes down.
Sound layer_sound();

}  // namespace games::soapcarving
