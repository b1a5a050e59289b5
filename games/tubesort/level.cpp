/*
 * Turns level files into tubes and back. parse_level() reads the tube count first and then that
 * many tubes through read_tube(), which flips each into bottom-up order; level_text() does the
 * reverse. The two must agree on the keys, and on the count being the first number of an array.
 */
#include "games/tubesort/level.hpp"

#include <fmt/format.h>

#include "engine/storage/json.hpp"

namespace games::tubesort {
namespace {

using engine::Json;

std::string tube_key(std::size_t index) {
    return fmt::format("tube{}", index);
}

/// The first `count` numbers of a member.
std::optional<std::vector<int>> read_numbers(const Json& file, const std::string& key, std::size_t count) {
    const auto list = file.find(key);
    if (list == file.end() || !list->is_array() || list->size() < count) return {};
    std::vector<int> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*list)[i].is_number_integer()) return {};
        numbers.push_back((*list)[i].get<int>());
    }
    return numbers;
}

std::optional<std::vector<int>> read_tube(const Json& file, std::size_t index) {
    auto layers = read_numbers(file, tube_key(index), tube_capacity);
    if (!layers) return {};
    // After the flip, the empty slots above the liquid are at the back and are dropped: 0, 0, 3, 5
    // becomes 5, 3. A zero that is left lies beneath a colour, and the check that follows refuses
    // the tube.
    std::ranges::reverse(*layers);
    while (!layers->empty() && layers->back() == 0) layers->pop_back();
    if (std::ranges::any_of(*layers, [](int colour) { return colour < 1 || colour > colour_count; }))
        return {};
    return layers;
}

}  // namespace

std::optional<tubesdatasset> parse_level(std::string_view text) {
    const auto file = engine::parse_json(text);
    const auto count = file ? read_numbers(*file, "tubes", 1) : std::nullopt;
    if (!count) return {};

    tubesdatasset level;
    if (count->front() < min_tubes || count->front() > max_tubes) return level;
    while (std::ssize(level.tubes) < count->front()) {
        const auto layers = read_tube(*file, level.tubes.size());
        if (!layers) return {};
        level.tubes.push_back(*layers);
    }
    return level;
}

std::string level_text(const tubesdatasset& level) {
    Json file;
    for (std::size_t index = 0; std::vector<int> slots : level.tubes) {
        // `slots` is a copy, so padding it with zeros and flipping it leave the level as it was.
        slots.resize(tube_capacity);
        std::ranges::reverse(slots);
        file[tube_key(index++)] = slots;
    }
    file["tubes"] = Json::array({level.tubes.size()});
    file["completed"] = Json::array();
    return engine::json_text(file) + "\n";
}

std::string level_file(int index) {
    return fmt::format("tubesort/levels/{}.json", index + 1);
}

}  // namespace games::tubesort
