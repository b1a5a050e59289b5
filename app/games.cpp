#include "app/catalogue.hpp"
#include "games/ballgames/dice/scene.hpp"
#include "games/presstoys/bubblewrap/scene.hpp"
#include "games/presstoys/cashgun/scene.hpp"
#include "games/presstoys/dishes/scene.hpp"
#include "games/presstoys/gears/scene.hpp"
#include "games/presstoys/pills/scene.hpp"
#include "games/presstoys/popit/scene.hpp"

namespace app {

const std::vector<CatalogueEntry>& catalogue() {
    using namespace games;
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> rows{
            {1, "Pop It", "presstoys/popit", popit::build},
            {4, "Bubble Wrap", "presstoys/bubblewrap", bubblewrap::build},
            {9, "Cash Gun", "presstoys/cashgun", cashgun::build},
            {13, "Breaking Dishes", "presstoys/dishes", dishes::build},
            {16, "Dice Shaker", "ballgames/dice", dice::build},
            {22, "Gears", "presstoys/gears", gears::build},
            {24, "Pills", "presstoys/pills", pills::build},
            {26, "Gem Dice", "ballgames/dice", dice::build_gems, "gems"},
            {40, "Pop It Treats", "presstoys/popit", popit::build_treats, "treats"},
            {41, "Pop It Animals", "presstoys/popit", popit::build_animals, "animals"},
            {62, "Breaking Bottles", "presstoys/dishes", dishes::build_bottles, "bottles"},
            {64, "Marble Tray", "presstoys/pills", pills::build_marbles, "marbles"},
        };
        std::ranges::sort(rows, {}, &CatalogueEntry::number);
        return rows;
    }();
    return entries;
}

}  // namespace app
