#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/gridpuzzles/bubbleshooter/rules.hpp"

namespace games::bubbleshooter {

/// Lines of level text per level; one separator line follows each.
inline constexpr int rowsInData = 10;

/// One level: '-' is empty, '0' to '7' the colours C1 to C8, anything else a colour picked as it is placed.
struct LevelData {
    std::array<std::array<char, cols>, rows> data = blank();

    static std::array<std::array<char, cols>, rows> blank();
};

/// '0' to '7' give C1 to C8, every other character None.
BubbleType CharToType(char ch);

/// A line reader over a string, for the level text.
class ReadString {
public:
    explicit ReadString(std::string s) : src(std::move(s)), srcLength(static_cast<int>(src.size())) {}

    /// A line ends at LF, CR or CR LF. None at the end.
    std::optional<std::string> ReadLine();
    /// The next character's code, or -1 at the end.
    int Read();
    int Peek();
    /// Copies up to `count` characters into `buffer` from `index` on; returns how many.
    int Read(std::span<char> buffer, int index, int count);
    std::string ReadToEnd();
    void Close() { Dispose(true); }
    void Dispose(bool disposing);

private:
    /// Reading after `Close` is a fault of the caller.
    void require_open() const;

    std::string src;
    bool closed_ = false;
    int nextCharacter = 0;
    int srcLength = 0;
};

/// Every whole level of the text, in order. A level that the text ends inside is dropped, and a line
/// of more than eight cells is cut to eight and logged.
std::vector<LevelData> parse_levels(std::string_view text);

}  // namespace games::bubbleshooter
