// Writes the connect-the-dots levels: connectdots_levels games/gridpuzzles/connectdots/data/levels.json
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/random.hpp"
#include "engine/storage/files.hpp"
#include "games/gridpuzzles/connectdots/level.hpp"

namespace generators::connectdots {
namespace {

using engine::IVec2;
using engine::Random;
using games::connectdots::Edge;
using Path = std::vector<IVec2>;

constexpr std::uint64_t seed = 46;
constexpr int shortest_path = 3;
/// Enough backbites to forget the serpentine that the walk starts from.
constexpr int backbites_per_cell = 60;

bool touches(IVec2 a, IVec2 b) {
    const IVec2 apart = glm::abs(a - b);
    return apart.x + apart.y == 1;
}

Path serpentine(int side) {
    Path path;
    for (int y = 0; y < side; ++y)
        for (int i = 0; i < side; ++i) path.emplace_back(y % 2 ? side - 1 - i : i, y);
    return path;
}

/// Links an end of the walk to another cell beside it and turns the loop this makes, which keeps
/// every cell on one walk.
void backbite(Path& path, int side, Random& random) {
    if (random.chance(0.5f)) std::ranges::reverse(path);
    const IVec2 end = path.front();
    const IVec2 step = random.pick(std::array{IVec2{1, 0}, IVec2{-1, 0}, IVec2{0, 1}, IVec2{0, -1}});
    const IVec2 next = end + step;
    if (next.x < 0 || next.y < 0 || next.x >= side || next.y >= side) return;
    const auto found = std::ranges::find(path, next);
    if (found == path.begin() + 1) return;
    std::reverse(path.begin(), found);
}

/// The walk cut into `count` paths of at least three cells.
std::vector<Edge> cut(const Path& walk, int count, Random& random) {
    std::vector<int> cuts;
    while (static_cast<int>(cuts.size()) < count - 1) {
        const int at = random.integer(shortest_path, static_cast<int>(walk.size()) - shortest_path + 1);
        if (std::ranges::all_of(cuts, [at](int other) { return std::abs(other - at) >= shortest_path; }))
            cuts.push_back(at);
    }
    std::ranges::sort(cuts);
    cuts.push_back(static_cast<int>(walk.size()));
    std::vector<Edge> edges;
    for (int from = 0; const int to : cuts) {
        edges.push_back({Path(walk.begin() + from, walk.begin() + to)});
        from = to;
    }
    return edges;
}

/// A path whose dots stand side by side could be joined at once, which leaves its cells to nobody.
bool is_fair(const std::vector<Edge>& edges, int side) {
    return std::ranges::all_of(edges, [side](const Edge& edge) {
        return games::connectdots::keeps_its_cells(edge) &&
               (side == 2 || !touches(edge.StartPoint(), edge.EndPoint()));
    });
}

int colours_for(int side, Random& random) {
    switch (side) {
        case 2: return 1;
        case 3: return 2;
        case 4: return random.integer(3, 5);
        case 5: return random.integer(4, 6);
        default: return random.integer(5, 7);
    }
}

std::vector<Edge> make_level(int side, Random& random) {
    while (true) {
        Path walk = serpentine(side);
        for (int i = 0; i < backbites_per_cell * side * side; ++i) backbite(walk, side, random);
        const std::vector<Edge> edges = cut(walk, colours_for(side, random), random);
        if (is_fair(edges, side)) return edges;
    }
}

bool write_levels(const engine::Path& file) {
    using namespace games::connectdots;
    Random random(seed);
    List_Levels levels;
    std::set<std::string> made;
    for (int level = 1; level <= level_count; ++level) {
        const int side = size_step(level) + 1;
        std::vector<Edge> edges;
        do {
            edges = make_level(side, random);
        } while (side > 2 && !made.insert(level_text({{{"", edges}}})).second);
        levels.Levels.push_back({level_name(level), edges});
    }
    return engine::write_file(file, level_text(levels));
}

}  // namespace
}  // namespace generators::connectdots

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: connectdots_levels FILE\n");
        return 2;
    }
    return generators::connectdots::write_levels(argv[1]) ? 0 : 1;
}
