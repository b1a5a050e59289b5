#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace games::connectdots {

using engine::IVec2;

/// One colour's path through a level, from dot to dot. The board reads only its two ends; the cells
/// between are the solution that the level was made with.
struct Edge {
    std::vector<IVec2> Points;

    /// (-1, -1) for an edge without points.
    IVec2 StartPoint() const { return Points.empty() ? IVec2{-1, -1} : Points.front(); }
    IVec2 EndPoint() const { return Points.empty() ? IVec2{-1, -1} : Points.back(); }
};

/// A level: its edges, whose places in the list are their colour ids.
struct Data_Levels {
    std::string LevelName;
    std::vector<Edge> Edges;
};

struct List_Levels {
    std::vector<Data_Levels> Levels;
};

inline constexpr int level_count = 20;

/// Of levels 1 to 20: the board has (s + 1) x (s + 1) cells.
int size_step(int level);
/// "Level" followed by the number twice: "Level1010".
std::string level_name(int level);

/// Throws on text that is not a list of levels.
List_Levels parse_levels(std::string_view text);
std::string level_text(const List_Levels& levels);
/// The shipped levels.
const List_Levels& shipped_levels();

/// Whether the board keeps a path whole once it is drawn: a cell that is not one of its ends and
/// touches three or more cells of its own path is cut out of it.
bool keeps_its_cells(const Edge& path);

}  // namespace games::connectdots
