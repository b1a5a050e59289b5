#pragma once

#include "games/common/game.hpp"
#include "games/tubesort/rules.hpp"

/// What the colour sort keeps in the settings.
namespace games::tubesort {

inline constexpr int cap_count = 6;

/// An index out of range reads as the first.
inline int stored_index(std::string_view key, int count) {
    const int index = settings().get_int(key);
    return index >= 0 && index < count ? index : 0;
}

inline int level_index() {
    return stored_index("unlockedlevels", level_count);
}

/// The first level follows the last.
inline void advance_level_index() {
    settings().set_int("unlockedlevels", (level_index() + 1) % level_count);
}

inline int chosen_cap() {
    return stored_index("cap", cap_count);
}

inline int stars() {
    return settings().get_int("stars");
}

inline void add_stars(int amount) {
    settings().set_int("stars", saturating_add(stars(), amount));
}

}  // namespace games::tubesort
