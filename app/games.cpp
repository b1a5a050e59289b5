#include "app/catalogue.hpp"
#include "games/ballgames/dice/scene.hpp"
#include "games/presstoys/bubblewrap/scene.hpp"
#include "games/presstoys/keyboard/scene.hpp"
#include "games/presstoys/lightswitches/scene.hpp"
#include "games/presstoys/popit/scene.hpp"
#include "games/presstoys/soapbubbles/scene.hpp"
#include "games/presstoys/sparklers/scene.hpp"

namespace app {

const std::vector<CatalogueEntry>& catalogue() {
    using namespace games;
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> rows{
            {1, "Pop It", "presstoys/popit", popit::build},
            {4, "Bubble Wrap", "presstoys/bubblewrap", bubblewrap::build},
            {10, "Light Switches", "presstoys/lightswitches", lightswitches::build},
            {12, "Sparklers", "presstoys/sparklers", sparklers::build},
            {16, "Dice Shaker", "ballgames/dice", dice::build},
            {17, "Soap Bubbles", "presstoys/soapbubbles", soapbubbles::build},
            {25, "Keyboard", "presstoys/keyboard", keyboard::build},
            {26, "Gem Dice", "ballgames/dice", dice::build_gems, "gems"},
            {40, "Pop It Treats", "presstoys/popit", popit::build_treats, "treats"},
            {41, "Pop It Animals", "presstoys/popit", popit::build_animals, "animals"},
            {48, "Balloons", "presstoys/soapbubbles", soapbubbles::build_balloons, "balloons"},
            {61, "Typewriter", "presstoys/keyboard", keyboard::build_typewriter, "typewriter"},
            {65, "Garden Lights", "presstoys/lightswitches", lightswitches::build_garden, "garden"},
        };
        std::ranges::sort(rows, {}, &CatalogueEntry::number);
        return rows;
    }();
    return entries;
}

}  // namespace app
