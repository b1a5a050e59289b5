/*
 * Lowercases a string byte by byte.
 */
#pragma once

#include <cctype>
#include <string>

namespace Orvel {

inline std::string lower_case(std::string text) {
    // std::tolower is undefined for most negative values, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace Orvel
