/*
 * Splits a script line into words once, then hands them out from left to right. The readers go
 * through `word`, which moves the position and throws when nothing is left; the `is_at_` questions
 * look without moving. Numbers are checked as whole words.
 */
#include "tools/playtest/script_line.hpp"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace playtest {

namespace {

template <typename Number>
std::optional<Number> parse(std::string_view text) {
    Number value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the word, so "12px" fails. "inf" and "nan" do parse and are refused
    // here.
    const bool is_number = failure == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
    return is_number ? std::optional{value} : std::nullopt;
}

}  // namespace

std::optional<float> to_number(std::string_view text) {
    return parse<float>(text);
}

ScriptLine::ScriptLine(int line_number, std::string_view text) : number_in_script(line_number) {
    std::istringstream stream{std::string(text)};
    // A "#" starts a comment only where a word would begin: "a#b" stays whole, and so does a
    // quoted "#1".
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words_.push_back(word);
}

bool ScriptLine::is_at_number() const {
    return !is_at_end() && to_number(words_[next_]);
}

std::string ScriptLine::word() {
    if (is_at_end()) throw std::invalid_argument("something is missing at the end");
    return words_[next_++];
}

float ScriptLine::number() {
    return static_cast<float>(fraction());
}

double ScriptLine::fraction() {
    const std::string text = word();
    const std::optional<double> value = parse<double>(text);
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *value;
}

int ScriptLine::whole_number() {
    // Up to this size a float holds whole numbers exactly, so the cast loses nothing.
    constexpr float largest = 1e6f;
    const float value = number();
    if (value != std::floor(value) || value < 0 || value > largest)
        throw std::invalid_argument(fmt::format("{} is not a count", value));
    return static_cast<int>(value);
}

std::string ScriptLine::rest() {
    // Needs at least one word.
    std::string text = word();
    while (!is_at_end()) text += " " + word();
    return text;
}

Vec2 ScriptLine::point(const Driver& driver) {
    if (is_at_world_point()) {
        ++next_;
        const float x = number(), y = number();
        return Driver::on_screen(Vec3{x, y, number()});
    }
    const bool has_two_words = next_ + 1 < words_.size();
    // A lone number is taken as an object's name. Names here are one word, so those with spaces
    // need quotes.
    if (!is_at_number() || !has_two_words) return Driver::centre_of(driver.get(word()));
    const double x = fraction();
    return Driver::at(x, fraction());
}

float ScriptLine::last_number() {
    // Turns "0.1 0.5 0.3" into "0.3 0.1 0.5", leaving words already read in place. With no words
    // left there is no last one to move, and `number` throws.
    if (!is_at_end())
        std::rotate(words_.begin() + static_cast<std::ptrdiff_t>(next_), words_.end() - 1, words_.end());
    return number();
}

void ScriptLine::finish() const {
    if (!is_at_end()) throw std::invalid_argument(fmt::format("\"{}\" is one word too many", words_[next_]));
}

}  // namespace playtest
