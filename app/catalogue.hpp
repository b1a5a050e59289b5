#pragma once

#include "shell/ad_hub.hpp"

namespace app {

struct CatalogueEntry {
    int number;
    std::string name;
    /// Below `games/`.
    std::string folder;
    void (*build)(engine::Object& root);
    /// For a further game of one folder: its files are "<variant>_icon.png" and "<variant>_demo.play".
    std::string variant;

    std::string template_name() const;
    std::string icon() const;
    /// From the top of the source tree.
    std::string demo() const;
};

/// In the order of their numbers.
const std::vector<CatalogueEntry>& catalogue();
const CatalogueEntry* find_game(int number);

/// Who can be owed a reward.
std::vector<shell::RewardPlace> reward_places();

}  // namespace app
