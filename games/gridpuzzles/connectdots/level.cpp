/*
 * Reads, writes and checks the level list. A level is a name and a set of paths, each a run of [x,
 * y] cells. shipped_levels loads the resource through parse_levels, and level_text writes the same
 * layout back. size_step and level_name derive the board size and the lookup name from a level
 * number.
 */
#include "games/gridpuzzles/connectdots/level.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/storage/files.hpp"
#include "engine/storage/json.hpp"

namespace games::connectdots {

// Gives the last cell index, one less than the side: level 5 gives 3, a 4 x 4 board. Levels below
// 1 count as 1, and from 15 on it stays at 5.
int size_step(int level) {
    if (level <= 2) return std::max(level, 1);
    if (level <= 4) return 2;
    if (level <= 8) return 3;
    if (level <= 14) return 4;
    return 5;
}

// The number appears twice, so level 12 is "Level1212". GetLevel builds its key the same way from
// stage and level, and the two must agree.
std::string level_name(int level) {
    return fmt::format("Level{}{}", level, level);
}

List_Levels parse_levels(std::string_view text) {
    const auto json = engine::parse_json(text);
    if (!json || !json->contains("Levels")) throw std::runtime_error("not a list of connect-the-dots levels");
    List_Levels levels;
    for (const auto& level : json->at("Levels")) {
        Data_Levels& made = levels.Levels.emplace_back();
        made.LevelName = level.at("LevelName").get<std::string>();
        for (const auto& edge : level.at("Edges")) {
            Edge& path = made.Edges.emplace_back();
            for (const auto& point : edge.at("Points"))
                path.Points.emplace_back(point.at(0).get<int>(), point.at(1).get<int>());
        }
    }
    return levels;
}

std::string level_text(const List_Levels& levels) {
    std::string text = "{\"Levels\": [\n";
    for (std::size_t l = 0; l < levels.Levels.size(); ++l) {
        const Data_Levels& level = levels.Levels[l];
        text += fmt::format("  {{\"LevelName\": \"{}\", \"Edges\": [\n", level.LevelName);
        for (std::size_t e = 0; e < level.Edges.size(); ++e) {
            std::vector<std::string> points;
            for (const IVec2 point : level.Edges[e].Points)
                points.push_back(fmt::format("[{}, {}]", point.x, point.y));
            // JSON allows no comma after the last element, so one is added only while another path
            // follows.
            text += fmt::format("    {{\"Points\": [{}]}}{}\n", fmt::join(points, ", "),
                                e + 1 < level.Edges.size() ? "," : "");
        }
        text += fmt::format("  ]}}{}\n", l + 1 < levels.Levels.size() ? "," : "");
    }
    return text + "]}\n";
}

const List_Levels& shipped_levels() {
    // Loaded on the first call and kept until the program ends, so references to it stay valid. If
    // loading throws, the next call tries again.
    static const List_Levels levels = [] {
        const auto text = engine::read_resource("connectdots/levels.json");
        if (!text) throw std::runtime_error("connectdots/levels.json is missing");
        return parse_levels(*text);
    }();
    return levels;
}

bool keeps_its_cells(const Edge& path) {
    const auto& cells = path.Points;
    // The two ends are dots and are exempt, as in UpdateInput. Writing i + 1 < size also keeps an
    // empty path from wrapping below zero.
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
        const int touching = static_cast<int>(std::ranges::count_if(cells, [cell = cells[i]](IVec2 other) {
            const IVec2 apart = glm::abs(other - cell);
            return apart.x + apart.y == 1;
        }));
        // On (0, 0), (0, 1), (1, 1), (1, 0), (2, 0) the cell (1, 0) touches three others, so play
        // would cut it and the path could not be drawn.
        if (touching >= 3) return false;
    }
    return true;
}

}  // namespace games::connectdots
