#pragma once

#include "games/common/game.hpp"

namespace games::pills {

/// A slab with wells in it, whose floors lie at y = 0. Outlines are seen from above.
struct TrayDef {
    struct Well {
        Outline outline;
        Colour lining;
    };

    Outline outline;
    std::vector<Well> wells;
    MaterialPtr rim;
    TexturePtr lining;
};

inline constexpr float rim_height = 0.6f;
/// The table lies this far below the wells.
inline constexpr float tray_base = 0.04f;

/// With its colliders, and the table's.
void add_tray(Object& root, const TrayDef& def);

}  // namespace games::pills
