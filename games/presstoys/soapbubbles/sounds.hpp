#pragma once

#include "games/common/game.hpp"

namespace games::soapbubbles {

/// A soap film giving way.
Sound plip_sound();
/// Foam settling on warm water. It loops.
Sound bath_sound();
/// A balloon bursting, softened, and its confetti.
Sound bang_sound();

}  // namespace games::soapbubbles
