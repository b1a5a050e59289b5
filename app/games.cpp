#include "app/catalogue.hpp"
#include "games/ballgames/basketball/scene.hpp"
#include "games/ballgames/cans/scene.hpp"
#include "games/ballgames/dice/scene.hpp"
#include "games/ballgames/papertoss/scene.hpp"
#include "games/presstoys/bubblewrap/scene.hpp"
#include "games/presstoys/paintball/scene.hpp"
#include "games/presstoys/popit/scene.hpp"

namespace app {

const std::vector<CatalogueEntry>& catalogue() {
    using namespace games;
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> rows{
            {1, "Pop It", "presstoys/popit", popit::build},
            {4, "Bubble Wrap", "presstoys/bubblewrap", bubblewrap::build},
            {5, "Can Knock-Down", "ballgames/cans", cans::build},
            {15, "Paper Toss", "ballgames/papertoss", papertoss::build},
            {16, "Dice Shaker", "ballgames/dice", dice::build},
            {21, "Basketball", "ballgames/basketball", basketball::build},
            {26, "Gem Dice", "ballgames/dice", dice::build_gems, "gems"},
            {40, "Pop It Treats", "presstoys/popit", popit::build_treats, "treats"},
            {41, "Pop It Animals", "presstoys/popit", popit::build_animals, "animals"},
            {52, "Paint Ball", "presstoys/paintball", paintball::build},
        };
        std::ranges::sort(rows, {}, &CatalogueEntry::number);
        return rows;
    }();
    return entries;
}

}  // namespace app
