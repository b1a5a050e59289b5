/*
 * Translates between enumeration values and names by splitting the enumerator list again on each
 * call and using the position in it.
 */
#include "sdk/core/enum_names.hpp"

#include <algorithm>
#include <stdexcept>

namespace Orvel {

std::vector<std::string_view> split_names(std::string_view list) {
    // A set of characters, not a sequence: any run of commas and spaces separates names.
    constexpr std::string_view separators = ", ";
    std::vector<std::string_view> names;
    for (std::size_t start = list.find_first_not_of(separators); start != list.npos;) {
        const std::size_t end = list.find_first_of(separators, start);
        // For the last name `end` is npos, and substr cuts the oversized length at the end of the
        // list.
        names.push_back(list.substr(start, end - start));
        start = list.find_first_not_of(separators, end);
    }
    return names;
}

std::string EnumNames::name_of(int value) const {
    const std::vector<std::string_view> names = split_names(list);
    // With first_value 1, AppChannel's value 2 has index 1 and gives "Google", while 0 gives "0".
    if (value < first_value || value - first_value >= std::ssize(names)) return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value - first_value)]);
}

int EnumNames::value_of(std::string_view name) const {
    const std::vector<std::string_view> names = split_names(list);
    // The match is exact, including letter case.
    const auto match = std::ranges::find(names, name);
    if (match == names.end()) throw std::invalid_argument("unknown name \"" + std::string(name) + "\"");
    return first_value + static_cast<int>(match - names.begin());
}

}  // namespace Orvel
