// Writes the bubble shooter's levels: bubbleshooter_levels games/gridpuzzles/bubbleshooter/data/leveldata
#include <fmt/format.h>

#include <functional>
#include <numeric>
#include <set>

#include "engine/storage/files.hpp"
#include "tools/generators/bubbleshooter_player.hpp"

namespace generators::bubbleshooter {
namespace {

using engine::Random;

// Fixes every random draw, so a run repeats the same file. Level number index is also played with
// seed + index, so a new value changes both the dealt levels and the trial games.
constexpr std::uint64_t seed = 53;
// The 30 designs come first, and the other 2405 levels are dealt.
constexpr int level_total = 2435;

/// Shapes of the opening levels, '#' for a bubble. Odd rows stop one cell early.
using Mask = std::vector<std::string_view>;
// A row needs at least cols characters, since draw_design() indexes that far, and a mask may have
// no more than rowsInData rows. A '#' in the last place of an odd row would make is_sound() refuse
// the design.
const Mask columns{"##.##.##", "#..#..#.", "##.##.##", "#..#..#.", "##.##.##"};
const Mask block4{"########", "#######.", "########", "#######."};
const Mask block6{"########", "#######.", "########", "#######.", "########", "#######."};
const Mask block8{"########", "#######.", "########", "#######.",
                  "########", "#######.", "########", "#######."};
const Mask vee{"########", "#######.", ".######.", ".#####..", "..####..", "..###...", "...##..."};
const Mask heart{".##..##.", "#######.", "########", "#######.", ".######.",
                 ".#####..", "..####..", "..###...", "...##..."};
const Mask diamond{"...##...", "..###...", "..####..", ".#####..", ".######.",
                   ".#####..", "..####..", "..###...", "...##..."};
const Mask frame{"########", "#.....#.", "#......#", "#.....#.", "#......#", "#######."};
const Mask curtains{"########", "###.###.", "###..###", "##...##.", "##....##", "#.....#.", "#......#"};
const Mask chandelier{"########", ".#.#.#..", ".#.#.#.#", ".######.", "..#..#..",
                      "..#..#..", ".######.", "..#.#...", "..#..#.."};
const Mask wave{"########", "#######.", "##..##..", "#...#...", "##..##..", "#######.", "########"};
const Mask tower{"########", "..###...", "...##...", "..###...", "..####..",
                 ".#####..", "..####..", "..###...", "...##...", "..###..."};

/// Colour by the cell's row and its place across in half cells.
using Painter = std::function<int(int row, int across)>;
// A band of 2 gives rows 0 and 1 the value 0, and rows 2 and 3 the value 1.
Painter by_rows(int band) {
    return [band](int row, int) { return row / band; };
}
Painter by_columns(int band) {
    return [band](int, int across) { return across / band; };
}
Painter halves() {
    return [](int, int across) { return across < 8 ? 0 : 1; };
}
// A row down counts as two half cells, so bands slant one cell to the left per row. With a band of
// 4, row 0 at across 4 and row 2 at across 0 both give 1.
Painter diagonal(int band) {
    return [band](int row, int across) { return (across + row * 2) / band; };
}
Painter rings() {
    // Square rings around across 7 and the line between rows 3 and 4, measured in half cells. Row
    // 3 at across 7 gives max(0, 1) / 2 = 0, and the corner at row 0, across 0 gives 7 / 2 = 3.
    return [](int row, int across) {
        const int dx = std::abs(across - 7), dy = std::abs(row * 2 - 7);
        return std::max(dx, dy) / 2;
    };
}
/// Every other colour of the palette, one to each of three wide drapes that hang side by side.
Painter spaced_columns() {
    // The division comes first: across 0 to 5 gives 0, 6 to 11 gives 2, and 12 to 14 gives 4.
    return [](int, int across) { return across / 6 * 2; };
}
// Blocks are two rows high and two cells wide; a step right or down to the next block adds 1.
Painter checks() {
    return [](int row, int across) { return (row / 2) + (across / 4); };
}

struct Design {
    // Only a reference, so the mask must outlive the design, as the constants above do.
    const Mask& mask;
    Painter paint;
    int colours;
};

// The order is that of the levels, and a design's place also sets its colour shift, so moving one
// recolours it.
std::vector<Design> designs() {
    return {
        {block8, spaced_columns(), 6}, {block6, halves(), 2},          {block6, by_rows(1), 2},
        {vee, by_rows(2), 2},          {block4, by_columns(6), 3},     {heart, rings(), 2},
        {columns, by_rows(1), 2},      {diamond, by_rows(3), 3},       {block6, diagonal(4), 3},
        {frame, by_rows(2), 3},        {curtains, halves(), 2},        {block6, checks(), 3},
        {vee, by_columns(4), 3},       {heart, by_rows(3), 3},         {chandelier, by_rows(3), 3},
        {block6, rings(), 4},          {wave, by_rows(2), 4},          {diamond, rings(), 4},
        {tower, by_rows(3), 4},        {frame, by_columns(5), 4},      {block8, by_rows(2), 4},
        {curtains, diagonal(5), 4},    {chandelier, by_columns(4), 4}, {heart, diagonal(5), 4},
        {block8, checks(), 4},         {wave, by_columns(4), 5},       {tower, rings(), 4},
        {block8, diagonal(4), 5},      {diamond, checks(), 5},         {block8, rings(), 5},
    };
}

using Rows = std::array<std::string, rowsInData>;

Rows draw_design(const Design& design, int colour_shift) {
    Rows lines;
    lines.fill(std::string(cols, '-'));
    for (std::size_t row = 0; row < design.mask.size(); ++row) {
        for (std::size_t col = 0; col < cols; ++col) {
            if (design.mask[row][col] != '#') continue;
            const int across = static_cast<int>(col) * 2 + static_cast<int>(row % 2);
            // The painter's value is first folded into the design's own colours and then shifted
            // round the six: value 5 with 3 colours and shift 4 gives 2 + 4 = 6, which wraps to 0.
            // Different colours stay different as long as colours is at most 6.
            const int colour =
                (design.paint(static_cast<int>(row), across) % design.colours + colour_shift) % 6;
            lines[row][col] = static_cast<char>('0' + colour);
        }
    }
    return lines;
}

/// A hanging tangle: a ceiling row with gaps, strands that grow down from it, and colours in patches.
Rows deal(int index, Random& random) {
    // Difficulty rises evenly up to index 900 and then stays at 1; index 450 gives 0.5.
    const float climb = std::min(static_cast<float>(index) / 900.0f, 1.0f);
    // At climb 0.5 this is 5 + 2 plus 0 or 1, so 7 or 8 rows, never more than the data holds.
    const int depth = std::min(rowsInData, 5 + static_cast<int>(climb * 4.5f) + random.below(2));
    // At climb 0.5 this is 3 + 1 = 4 colours, or 5 with a chance of 0.3.
    const int colours = std::min(6, 3 + static_cast<int>(climb * 2.6f) + (random.chance(0.3f) ? 1 : 0));
    const float fullness = random.between(0.55f, 0.9f);
    // The first entries after the shuffle are the level's colours. There are at most 6 of them, so
    // the index stays inside the 8, yet any of the eight may turn up.
    std::vector<int> palette(8);
    std::iota(palette.begin(), palette.end(), 0);
    random.shuffle(palette);

    Rows lines;
    lines.fill(std::string(cols, '-'));
    Cells shape;
    for (int row = 0; row < depth; ++row) {
        for (int col = 0; col < cols - row % 2; ++col) {
            // Rows are filled from the top, so the row above is complete here, and each bubble
            // added is linked to the ceiling through it.
            const bool hangs =
                row == 0 || std::ranges::any_of(IndxPosition::GetNeighbours({row, col}), [&](Index up) {
                    return up.row == row - 1 && !shape.is_empty(up);
                });
            // No chance is drawn for a cell that cannot hang. Changing the order of these tests
            // would shift all later draws and so every level after this one.
            if (!hangs || !random.chance(row == 0 ? 0.92f : fullness)) continue;
            shape.put({row, col}, BubbleType::C1);
        }
    }
    // Patches: most bubbles copy a painted neighbour.
    for (int row = 0; row < depth; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (shape.is_empty({row, col})) continue;
            char colour = static_cast<char>('0' + palette[static_cast<std::size_t>(random.below(colours))]);
            // Only the cell to the left and those above can be painted yet. Each is copied with a
            // chance of 0.45 and the last one copied wins; with three of them, 1 - 0.55 * 0.55 *
            // 0.55, about 0.83, copy at least one. A '*' can spread in the same way.
            for (const Index near : IndxPosition::GetNeighbours({row, col})) {
                if (!IsIndexValid(near) ||
                    lines[static_cast<std::size_t>(near.row)][static_cast<std::size_t>(near.col)] == '-' ||
                    (near.row == row && near.col > col) || near.row > row || !random.chance(0.45f))
                    continue;
                colour = lines[static_cast<std::size_t>(near.row)][static_cast<std::size_t>(near.col)];
            }
            // Now and then a bubble of a colour picked as the level is placed.
            const bool is_first = std::ranges::all_of(lines, [](const std::string& line) {
                return line.find_first_not_of('-') == std::string::npos;
            });
            if (!is_first && index % 3 == 0 && random.chance(0.04f)) colour = '*';
            lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = colour;
        }
    }
    return lines;
}

LevelData level_of(const Rows& lines) {
    LevelData level;
    for (std::size_t row = 0; row < lines.size(); ++row)
        std::ranges::copy(lines[row], level.data[row].begin());
    return level;
}

/// Every bubble hangs from the top, odd rows keep clear of the wall, and the first bubble has a colour.
bool is_sound(const Rows& lines) {
    Cells cells;
    std::optional<char> first;
    for (int row = 0; row < rowsInData; ++row) {
        for (int col = 0; col < cols; ++col) {
            const char ch = lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            if (ch == '-') continue;
            if (row % 2 == 1 && col == cols - 1) return false;
            if (!first) first = ch;
            cells.put({row, col}, BubbleType::C1);
        }
    }
    // An empty board has no first bubble and is refused before *first is read. For the link check
    // only the occupied cells matter, which is why all are put in as C1.
    return first && CharToType(*first) != BubbleType::None && unlinked(cells).empty();
}

// Puts spaces between the cells of a row and ends the level with its number, counted from 1.
std::string level_text(const Rows& lines, int index) {
    std::string text;
    for (const std::string& line : lines) text += fmt::format("{}\n", fmt::join(line, " "));
    return text + fmt::format("# {}\n", index + 1);
}

bool write_levels(const engine::Path& file) {
    Random random(seed);
    std::set<Rows> made;
    std::string text;
    const std::vector<Design> opening = designs();
    for (int index = 0; index < level_total; ++index) {
        Rows lines;
        // A design gets one attempt, and its failure ends the run. A dealt level is drawn again
        // until it is sound, new and won by the player; each retry uses up random draws, so it
        // alters the levels that follow.
        for (int attempt = 0;; ++attempt) {
            lines = index < std::ssize(opening)
                        ? draw_design(opening[static_cast<std::size_t>(index)], index % 6)
                        : deal(index, random);
            if (!is_sound(lines) || made.contains(lines)) {
                if (index < std::ssize(opening)) {
                    fmt::print(stderr, "design {} is not sound\n", index + 1);
                    return false;
                }
                continue;
            }
            if (play(level_of(lines), seed + static_cast<std::uint64_t>(index))) break;
            if (index < std::ssize(opening)) {
                fmt::print(stderr, "design {} was lost\n", index + 1);
                return false;
            }
        }
        made.insert(lines);
        text += level_text(lines, index);
    }
    // Written once, after all levels are made, so a refused design leaves an existing file as it
    // was.
    return engine::write_file(file, text);
}

}  // namespace
}  // namespace generators::bubbleshooter

// Exits with 2 for wrong arguments, 1 if a design is refused or writing fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: bubbleshooter_levels FILE\n");
        return 2;
    }
    return generators::bubbleshooter::write_levels(argv[1]) ? 0 : 1;
}
