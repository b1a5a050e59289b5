#pragma once

#include "games/common/game.hpp"

namespace games::tubesort {

/// Tubes side by side, centred on x = 0.
struct Row {
    float y;
    int count;
    float spacing;

    float half_span() const { return static_cast<float>(count - 1) * spacing / 2; }
};

struct TubeLayout {
    float scene_width;
    /// From the top down.
    std::vector<Row> rows;

    /// In reading order.
    std::vector<Vec3> positions() const;
};

/// Null for a count that has no layout.
const TubeLayout* layout_for(int tube_count);

}  // namespace games::tubesort
