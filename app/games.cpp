#include "app/catalogue.hpp"
#include "games/ballgames/dice/scene.hpp"
#include "games/presstoys/bubblewrap/scene.hpp"
#include "games/presstoys/kaleidoscope/scene.hpp"
#include "games/presstoys/popit/scene.hpp"
#include "games/presstoys/popmachine/scene.hpp"
#include "games/presstoys/slime/scene.hpp"
#include "games/presstoys/squishyball/scene.hpp"

namespace app {

const std::vector<CatalogueEntry>& catalogue() {
    using namespace games;
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> rows{
            {1, "Pop It", "presstoys/popit", popit::build},
            {4, "Bubble Wrap", "presstoys/bubblewrap", bubblewrap::build},
            {7, "Squishy Ball", "presstoys/squishyball", squishyball::build},
            {8, "Kaleidoscope", "presstoys/kaleidoscope", kaleidoscope::build},
            {16, "Dice Shaker", "ballgames/dice", dice::build},
            {26, "Gem Dice", "ballgames/dice", dice::build_gems, "gems"},
            {38, "Pop Machine", "presstoys/popmachine", popmachine::build},
            {40, "Pop It Treats", "presstoys/popit", popit::build_treats, "treats"},
            {41, "Pop It Animals", "presstoys/popit", popit::build_animals, "animals"},
            {51, "Slime", "presstoys/slime", slime::build},
        };
        std::ranges::sort(rows, {}, &CatalogueEntry::number);
        return rows;
    }();
    return entries;
}

}  // namespace app
