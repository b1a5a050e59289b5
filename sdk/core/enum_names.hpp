#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Orvel {

/// Splits "a, b, c".
std::vector<std::string_view> split_names(std::string_view list);

struct EnumNames {
    int first_value = 0;
    std::string_view list;

    /// The number itself when it has no name.
    std::string name_of(int value) const;
    /// Throws on an unknown name.
    int value_of(std::string_view name) const;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    enum_names(value);
};

template <NamedEnum Enum>
std::string name_of(Enum value) {
    return enum_names(value).name_of(static_cast<int>(value));
}

}  // namespace Orvel

/// An enumeration that counts up from `first_value` and knows its names, for logs and assets.
#define ORVEL_NAMED_ENUM(Name, first_value, first, ...)   \
    enum class Name { first = first_value, __VA_ARGS__ }; \
    constexpr EnumNames enum_names(Name) {                \
        return {first_value, #first ", " #__VA_ARGS__};   \
    }                                                     \
    static_assert(NamedEnum<Name>)
