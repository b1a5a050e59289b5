/*
 * Turns level text into grids of characters, and single characters into bubble types. parse_levels
 * walks a ReadString line by line, strips blanks from each line and copies what is left into a
 * LevelData that starts out filled with '-'. The reader keeps one position, which its reads share
 * and all but Peek advance; once closed, it answers a read by throwing.
 */
#include "games/gridpuzzles/bubbleshooter/levels.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"

namespace games::bubbleshooter {
namespace {

std::string_view trimmed(std::string_view line) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// Removes only the space character, so a tab between two cells stays and takes up a column.
std::string without_spaces(std::string_view line) {
    std::string cells;
    for (const char ch : line)
        if (ch != ' ') cells += ch;
    return cells;
}

}  // namespace

std::array<std::array<char, cols>, rows> LevelData::blank() {
    std::array<std::array<char, cols>, rows> cells{};
    for (auto& row : cells) row.fill('-');
    return cells;
}

BubbleType CharToType(char ch) {
    // The added 1 keeps 0 out of the colour values: '0' becomes 1 and '7' becomes 8.
    return ch >= '0' && ch <= '7' ? static_cast<BubbleType>(ch - '0' + 1) : BubbleType::None;
}

void ReadString::require_open() const {
    if (closed_) throw std::logic_error("MyStringReader: Cannot read from a closed MyStringReader");
}

std::optional<std::string> ReadString::ReadLine() {
    require_open();
    // Text that ends in a line break yields no extra empty line, as the position then already
    // equals the length.
    if (nextCharacter >= srcLength) return std::nullopt;
    const auto end = src.find_first_of("\n\r", static_cast<std::size_t>(nextCharacter));
    if (end == std::string::npos) return ReadToEnd();
    std::string line =
        src.substr(static_cast<std::size_t>(nextCharacter), end - static_cast<std::size_t>(nextCharacter));
    nextCharacter = static_cast<int>(end) + 1;
    // CR LF counts as one break; without this skip the LF would come back as an empty line and
    // shift the rows after it.
    if (src[end] == '\r' && nextCharacter < srcLength && src[static_cast<std::size_t>(nextCharacter)] == '\n')
        ++nextCharacter;
    return line;
}

int ReadString::Peek() {
    require_open();
    // The cast keeps bytes above 127 positive, so -1 can only mean the end.
    return nextCharacter < srcLength
               ? static_cast<unsigned char>(src[static_cast<std::size_t>(nextCharacter)])
               : -1;
}

int ReadString::Read() {
    const int next = Peek();
    if (next >= 0) ++nextCharacter;
    return next;
}

int ReadString::Read(std::span<char> buffer, int index, int count) {
    require_open();
    if (std::ssize(buffer) - index < count) throw std::invalid_argument("buffer is too short for count");
    if (index < 0 || count < 0) throw std::out_of_range("index and count may not be negative");
    const int copied = std::min(count, srcLength - nextCharacter);
    std::copy_n(src.begin() + nextCharacter, copied, buffer.begin() + index);
    nextCharacter += copied;
    return copied;
}

std::string ReadString::ReadToEnd() {
    require_open();
    std::string rest = src.substr(static_cast<std::size_t>(std::min(nextCharacter, srcLength)));
    nextCharacter = srcLength;
    return rest;
}

void ReadString::Dispose(bool /*disposing*/) {
    // srcLength keeps its old value, so closed_ is what stops later reads from indexing the
    // emptied string.
    src.clear();
    closed_ = true;
}

std::vector<LevelData> parse_levels(std::string_view text) {
    std::vector<LevelData> levels;
    ReadString reader{std::string(text)};
    while (true) {
        LevelData level;
        for (int row = 0; row < rowsInData; ++row) {
            const auto line = reader.ReadLine();
            if (!line) return levels;
            const std::string cells = without_spaces(trimmed(*line));
            if (cells.size() > cols) {
                engine::log_warning("level {} row {} has {} cells; the grid keeps {}", levels.size(), row,
                                    cells.size(), cols);
            }
            // A short line leaves its remaining columns at '-', so a blank line is an empty row.
            for (std::size_t col = 0; col < std::min(cells.size(), std::size_t{cols}); ++col)
                level.data[static_cast<std::size_t>(row)][col] = cells[col];
        }
        levels.push_back(level);
        // Consumes the separator whatever it holds. The last level needs none, as it is stored
        // before this read.
        if (!reader.ReadLine()) return levels;
    }
}

}  // namespace games::bubbleshooter
