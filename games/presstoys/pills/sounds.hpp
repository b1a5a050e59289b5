#pragma once

#include "games/common/game.hpp"

namespace games::pills {

struct Sounds {
    Sound lift, drop;
    /// One loose thing against another, or against the tray.
    Sound knock;
    /// A fresh board being poured in.
    Sound pour;
};

Sounds pill_sounds();
Sounds marble_sounds();

}  // namespace games::pills
