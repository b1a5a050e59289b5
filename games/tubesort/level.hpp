#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/tubesort/rules.hpp"

namespace games::tubesort {

/// A level: each tube's palette numbers, from the bottom up.
struct tubesdatasset {
    std::vector<std::vector<int>> tubes;
};

/// A file lists each tube's four slots from the top down, with 0 for an empty one. A tube count
/// outside the layouts gives a level without tubes; a malformed file gives nothing.
std::optional<tubesdatasset> parse_level(std::string_view text);
std::string level_text(const tubesdatasset& level);

/// The resource that holds the level of an index.
std::string level_file(int index);

/// Every fifth level covers its lower layers.
constexpr bool is_surprise_level(int index) {
    return (index + 1) % 5 == 0;
}

}  // namespace games::tubesort
