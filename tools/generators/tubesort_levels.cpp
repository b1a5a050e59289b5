// Writes the colour sort's levels: tubesort_levels games/tubesort/data/levels
#include <fmt/format.h>

#include <numeric>

#include "engine/core/random.hpp"
#include "engine/storage/files.hpp"
#include "tools/generators/tubesort_solver.hpp"

namespace generators::tubesort {
namespace {

using engine::Random;

constexpr std::uint64_t seed = 20;
constexpr int spare_tubes = 2, fewest_dealt_tubes = 5;
/// The level index at which the hardest levels reach the largest layout.
constexpr float top_of_climb = 300;
/// How many tubes each level in turn stays below the hardest so far.
constexpr int breathers[] = {0, 1, 3, 0, 2, 1, 5};
/// The palette begins with its most distinct colours; small levels keep to those.
constexpr int plain_colours = 8;

/// Each teaches one thing: pouring, using an empty tube, and planning ahead.
const Tubes lessons[] = {
    {{5}, {5, 5, 5}},
    {{1, 3, 1, 3}, {3, 1, 3, 1}, {}},
    {{4, 4, 6, 2}, {6, 6, 2, 4}, {2, 2, 4, 6}, {}},
};

int tube_count(int index) {
    const float climb = std::sqrt(std::min(static_cast<float>(index) / top_of_climb, 1.0f));
    const int hardest = static_cast<int>(engine::blend(fewest_dealt_tubes - 1, max_tubes, climb));
    return std::max(hardest - breathers[index % std::ssize(breathers)], fewest_dealt_tubes);
}

Tubes deal(int count, Random& random) {
    const int used = count - spare_tubes;
    std::vector<int> colours(static_cast<std::size_t>(std::max(used, plain_colours)));
    std::iota(colours.begin(), colours.end(), 1);
    random.shuffle(colours);

    std::vector<int> layers;
    for (const int colour : std::span(colours).first(static_cast<std::size_t>(used)))
        layers.insert(layers.end(), tube_capacity, colour);
    random.shuffle(layers);

    Tubes tubes;
    for (auto first = layers.begin(); first != layers.end(); first += tube_capacity)
        tubes.emplace_back(first, first + tube_capacity);
    tubes.resize(static_cast<std::size_t>(count));
    return tubes;
}

Tubes make_level(int index, Random& random, std::set<std::vector<int>>& made) {
    if (index < std::ssize(lessons)) return lessons[index];
    while (true) {
        const Tubes tubes = deal(tube_count(index), random);
        if (std::ranges::any_of(tubes, [](const auto& tube) { return is_complete<int>(tube); })) continue;
        if (Solver::solve(tubes) && made.insert(fingerprint(tubes)).second) return tubes;
    }
}

bool write_levels(const engine::Path& folder) {
    Random random(seed);
    std::set<std::vector<int>> made;
    for (int index = 0; index < level_count; ++index) {
        const engine::Path file = folder / engine::Path(level_file(index)).filename();
        if (!engine::write_file(file, level_text({make_level(index, random, made)}))) return false;
    }
    return true;
}

}  // namespace
}  // namespace generators::tubesort

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: tubesort_levels FOLDER\n");
        return 2;
    }
    return generators::tubesort::write_levels(argv[1]) ? 0 : 1;
}
