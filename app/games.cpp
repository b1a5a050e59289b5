/*
 * Holds the one table that ties a game's number to its title, folder, build function and optional
 * variant. The first call to catalogue() builds and sorts it, and later calls hand out the same
 * vector. The menu takes its entries from it in order, and find_game searches it to check a
 * requested number. Icon and demo paths are put together from the folder and variant columns, so
 * changing either column also changes which files are looked for.
 */
#include "app/catalogue.hpp"
#include "games/ballgames/basketball/scene.hpp"
#include "games/ballgames/cans/scene.hpp"
#include "games/ballgames/cornpipe/scene.hpp"
#include "games/ballgames/dice/scene.hpp"
#include "games/ballgames/labyrinth/scene.hpp"
#include "games/ballgames/papertoss/scene.hpp"
#include "games/boardpuzzles/jigsaw/scene.hpp"
#include "games/boardpuzzles/luckfinder/scene.hpp"
#include "games/boardpuzzles/memory/scene.hpp"
#include "games/boardpuzzles/pairpile/scene.hpp"
#include "games/boardpuzzles/pegsolitaire/scene.hpp"
#include "games/boardpuzzles/snakesladders/scene.hpp"
#include "games/boardpuzzles/tictactoe/scene.hpp"
#include "games/boardpuzzles/twistycube/scene.hpp"
#include "games/boardpuzzles/wordcolour/scene.hpp"
#include "games/cuttoys/axe/scene.hpp"
#include "games/cuttoys/conveyor/scene.hpp"
#include "games/cuttoys/drawingboard/scene.hpp"
#include "games/cuttoys/flipbook/scene.hpp"
#include "games/cuttoys/flowerpetals/scene.hpp"
#include "games/cuttoys/goldcutter/scene.hpp"
#include "games/cuttoys/mistywindow/scene.hpp"
#include "games/cuttoys/vegetables/scene.hpp"
#include "games/gridpuzzles/bubbleshooter/scene.hpp"
#include "games/gridpuzzles/candybowl/scene.hpp"
#include "games/gridpuzzles/connectdots/scene.hpp"
#include "games/gridpuzzles/infinityloop/scene.hpp"
#include "games/gridpuzzles/match3/scene.hpp"
#include "games/presstoys/breathe/scene.hpp"
#include "games/presstoys/bubblewrap/scene.hpp"
#include "games/presstoys/cashgun/scene.hpp"
#include "games/presstoys/dishes/scene.hpp"
#include "games/presstoys/emojibox/scene.hpp"
#include "games/presstoys/gears/scene.hpp"
#include "games/presstoys/kaleidoscope/scene.hpp"
#include "games/presstoys/keyboard/scene.hpp"
#include "games/presstoys/lightswitches/scene.hpp"
#include "games/presstoys/numberblocks/scene.hpp"
#include "games/presstoys/paintball/scene.hpp"
#include "games/presstoys/pills/scene.hpp"
#include "games/presstoys/popit/scene.hpp"
#include "games/presstoys/popmachine/scene.hpp"
#include "games/presstoys/slime/scene.hpp"
#include "games/presstoys/soapbubbles/scene.hpp"
#include "games/presstoys/sparklers/scene.hpp"
#include "games/presstoys/squishyball/scene.hpp"
#include "games/tubesort/scene.hpp"

namespace app {

// The vector must stay unchanged once built: find_game gives out pointers to its rows, and adding,
// removing or reordering rows would leave those pointers dangling or aimed at another game.
const std::vector<CatalogueEntry>& catalogue() {
    using namespace games;
    // A static inside a function is filled exactly once, on the first call, even if several
    // threads arrive together. It is therefore also ready for a caller that runs while other
    // static objects are still being set up, which a table at file level could not promise.
    static const std::vector<CatalogueEntry> entries = [] {
        // Numbers are not positions: 18, 28, 30, 34, 58 and 63 have no row, so game 19 sits at
        // index 17. Look games up with find_game. The last column may be left out and is then
        // empty. Where rows share a folder, it keeps their files apart: row 31 gets the icon
        // "match3/jewels_icon" and the demo "games/gridpuzzles/match3/jewels_demo.play", while row
        // 32 gets "match3/icon" and "games/gridpuzzles/match3/demo.play". Two rows with the same
        // folder and variant would share both files.
        std::vector<CatalogueEntry> rows{
            {1, "Pop It", "presstoys/popit", popit::build},
            {2, "Drawing Board", "cuttoys/drawingboard", drawingboard::build},
            {3, "Tic-Tac-Toe", "boardpuzzles/tictactoe", tictactoe::build},
            {4, "Bubble Wrap", "presstoys/bubblewrap", bubblewrap::build},
            {5, "Can Knock-Down", "ballgames/cans", cans::build},
            {6, "Vegetable Chop", "cuttoys/vegetables", vegetables::build},
            {7, "Squishy Ball", "presstoys/squishyball", squishyball::build},
            {8, "Kaleidoscope", "presstoys/kaleidoscope", kaleidoscope::build},
            {9, "Cash Gun", "presstoys/cashgun", cashgun::build},
            {10, "Light Switches", "presstoys/lightswitches", lightswitches::build},
            {11, "Twisty Cube", "boardpuzzles/twistycube", twistycube::build},
            {12, "Sparklers", "presstoys/sparklers", sparklers::build},
            {13, "Breaking Dishes", "presstoys/dishes", dishes::build},
            {14, "Breathe", "presstoys/breathe", breathe::build},
            {15, "Paper Toss", "ballgames/papertoss", papertoss::build},
            {16, "Dice Shaker", "ballgames/dice", dice::build},
            {17, "Soap Bubbles", "presstoys/soapbubbles", soapbubbles::build},
            {19, "Conveyor Cutting", "cuttoys/conveyor", conveyor::build},
            {20, "Colour Sort", "tubesort", tubesort::build},
            {21, "Basketball", "ballgames/basketball", basketball::build},
            {22, "Gears", "presstoys/gears", gears::build},
            {23, "Misty Window", "cuttoys/mistywindow", mistywindow::build},
            {24, "Pills", "presstoys/pills", pills::build},
            {25, "Keyboard", "presstoys/keyboard", keyboard::build},
            {26, "Gem Dice", "ballgames/dice", dice::build_gems, "gems"},
            {27, "Flip Book", "cuttoys/flipbook", flipbook::build},
            {29, "Emoji Box", "presstoys/emojibox", emojibox::build},
            {31, "Jewel Match", "gridpuzzles/match3", match3::build_jewels, "jewels"},
            {32, "Snack Match", "gridpuzzles/match3", match3::build},
            {33, "Word Colour", "boardpuzzles/wordcolour", wordcolour::build},
            {35, "Number Blocks", "presstoys/numberblocks", numberblocks::build},
            {36, "Labyrinth", "ballgames/labyrinth", labyrinth::build},
            {37, "Three-Ball Maze", "ballgames/labyrinth", labyrinth::build_maze, "maze"},
            {38, "Pop Machine", "presstoys/popmachine", popmachine::build},
            {39, "Flower Petals", "cuttoys/flowerpetals", flowerpetals::build},
            {40, "Pop It Treats", "presstoys/popit", popit::build_treats, "treats"},
            {41, "Pop It Animals", "presstoys/popit", popit::build_animals, "animals"},
            {42, "Bird Memory", "boardpuzzles/memory", memory::build},
            {43, "Luck Finder", "boardpuzzles/luckfinder", luckfinder::build},
            {44, "Snakes and Ladders", "boardpuzzles/snakesladders", snakesladders::build},
            {45, "Jigsaw", "boardpuzzles/jigsaw", jigsaw::build},
            {46, "Connect the Dots", "gridpuzzles/connectdots", connectdots::build},
            {47, "Infinity Loop", "gridpuzzles/infinityloop", infinityloop::build},
            {48, "Balloons", "presstoys/soapbubbles", soapbubbles::build_balloons, "balloons"},
            {49, "Scratch Picture", "cuttoys/mistywindow", mistywindow::build_scratch, "scratch"},
            {50, "Music Memory", "boardpuzzles/memory", memory::build_music, "music"},
            {51, "Slime", "presstoys/slime", slime::build},
            {52, "Paint Ball", "presstoys/paintball", paintball::build},
            {53, "Bubble Shooter", "gridpuzzles/bubbleshooter", bubbleshooter::build},
            {54, "Corn Pipe", "ballgames/cornpipe", cornpipe::build},
            {55, "Gold Cutter", "cuttoys/goldcutter", goldcutter::build},
            {56, "Wood Axe", "cuttoys/axe", axe::build},
            {57, "Peg Solitaire", "boardpuzzles/pegsolitaire", pegsolitaire::build},
            {59, "Candy Bowl", "gridpuzzles/candybowl", candybowl::build},
            {60, "Pair Pile", "boardpuzzles/pairpile", pairpile::build},
            {61, "Typewriter", "presstoys/keyboard", keyboard::build_typewriter, "typewriter"},
            {62, "Breaking Bottles", "presstoys/dishes", dishes::build_bottles, "bottles"},
            {64, "Marble Tray", "presstoys/pills", pills::build_marbles, "marbles"},
            {65, "Garden Lights", "presstoys/lightswitches", lightswitches::build_garden, "garden"},
        };
        // Keeps the promised order by number wherever a new row is typed in. The rows above are
        // already ascending, so this changes nothing for them. Numbers have to be unique: this
        // sort may put equal ones in either order, and find_game would then reach just the first
        // of the two.
        std::ranges::sort(rows, {}, &CatalogueEntry::number);
        return rows;
    }();
    // Handed out by reference, since find_game compares an iterator from one call with the end
    // from another, which is valid only while both calls give the same vector.
    return entries;
}

}  // namespace app
