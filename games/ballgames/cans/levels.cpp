/*
 * Holds the layouts of the levels as small pictures made of text, with a list of stacks for each
 * level. `level_templates` turns them into objects. A level's position in the list is the number
 * that the controller stores, so moving an entry changes what a stored number opens.
 */
#include "games/ballgames/cans/levels.hpp"

namespace games::cans {

// The list is built on the first call and lives until the program ends, and the level templates
// keep references into it. Spaces at the ends of a row count, because the length of the first row
// centres the whole stack. In the second level the seven characters of the bottom row put cans at
// x -1.62, -0.54, 0.54 and 1.62, and the row above, one character further in, rests over the gaps.
const std::vector<Level>& levels() {
    // clang-format off
    static const std::vector<Level> all{
        {{{0, 1.6f}, {"  o  ",
                      " o o ",
                      "o o o"}}},

        {{{0, 1.0f}, {"   o   ",
                      "  o o  ",
                      " o o o ",
                      "o o o o"}}},

        {{{-1.7f, 1.0f}, {" o ",
                          "o o"}},
         {{1.7f, 3.8f},  {" o ",
                          "o o"}}},

        {{{0, 0.5f}, {"    o    ",
                      "   o o   ",
                      "  o o o  ",
                      " o o o o ",
                      "o o * o o"}}},

        {{{-2.2f, 1.0f}, {"o", "o", "o"}},
         {{0, 1.8f},     {"o", "o", "o"}},
         {{2.2f, 1.0f},  {"o", "o", "o"}}},

        {{{0, 0.5f}, {" o o o ",
                      "o o o o"}},
         {{0, 4.6f}, {" o ",
                      "o o"}}},

        {{{0, 1.0f}, {"o   o   o",
                      "o o o o o",
                      "o * o * o"}}},

        {{{-2.3f, 0.6f}, {"o", "o"}},
         {{0, 2.2f},     {"o", "o"}},
         {{2.3f, 4.2f},  {"o", "o"}}},

        {{{-1.9f, 4.4f}, {" o ",
                          "o o"}},
         {{1.9f, 4.4f},  {" o ",
                          "o o"}},
         {{0, 0.8f},     {" * ",
                          "o o"}}},

        {{{0, 0.8f}, {" o     o ",
                      " o     o ",
                      "o o   o o",
                      "o o o o o"}}},

        {{{0, 0.5f}, {"  o  ",
                      " o o ",
                      "o * o",
                      "o o o",
                      "o o o"}}},

        {{{-2.4f, 0.8f}, {"o"}},
         {{2.4f, 0.8f},  {"o"}},
         {{0, 2.8f},     {"*"}},
         {{-2.2f, 5.2f}, {"o"}},
         {{2.2f, 5.2f},  {"o"}}},

        {{{-1.8f, 0.6f}, {" o ",
                          "o o",
                          "o o",
                          "* o"}},
         {{1.8f, 1.8f},  {" o ",
                          "o o",
                          "o *",
                          "o o"}}},

        {{{0, 0.4f}, {" o o o o ",
                      "o * o * o"}},
         {{0, 4.6f}, {" o * o ",
                      "o o o o"}}},
    };
    // clang-format on
    return all;
}

}  // namespace games::cans
