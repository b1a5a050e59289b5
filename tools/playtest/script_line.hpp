#pragma once

#include "tools/playtest/driver.hpp"

namespace playtest {

/// The words of one command, read from left to right. Double quotes keep words together, and what
/// is missing or malformed throws `std::invalid_argument`.
class ScriptLine {
public:
    ScriptLine(int line_number, std::string_view text);

    const int number_in_script;

    bool is_at_end() const { return next_ == words_.size(); }
    bool is_at_number() const;
    std::string word();
    float number();
    /// A number read in double precision, as a fraction of the screen needs to name a whole pixel.
    double fraction();
    int whole_number();
    /// All the words that are left, joined by spaces.
    std::string rest();
    /// At "world X Y Z": a point of the game's world, where the main camera shows it.
    bool is_at_world_point() const { return !is_at_end() && words_[next_] == "world"; }
    /// "X Y" as fractions of the screen, "world X Y Z", or the name of an object.
    Vec2 point(const Driver& driver);
    /// Takes the last word in place of the next.
    float last_number();
    void finish() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

std::optional<float> to_number(std::string_view text);

}  // namespace playtest
