#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <variant>

#include "sdk/core/enum_names.hpp"
#include "sdk/json/ordered_map.hpp"

namespace Orvel {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<Value>;

/// A text that is not JSON, or a value that is not of the kind asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The integer types that analytics carries as numbers. The others travel as text.
template <class T>
concept NumericInteger = (std::signed_integral<T> && sizeof(T) >= 4) || std::same_as<T, std::uint16_t> ||
                         std::same_as<T, std::uint32_t>;

/// A value of any kind, or none: an analytics parameter, or a node of free-form JSON.
class Value {
public:
    Value() = default;
    Value(float number) : held_(number) {}
    Value(double number) : held_(number) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    explicit Value(ValueList list);
    explicit Value(ValueMap map);
    template <NamedEnum Enum>
    Value(Enum value) : held_(name_of(value)) {}
    template <std::integral T>
    Value(T value) {
        if constexpr (std::same_as<T, bool>) {
            held_ = value;
        } else if constexpr (NumericInteger<T>) {
            held_ = static_cast<std::int64_t>(value);
        } else if constexpr (std::same_as<T, char>) {
            held_ = std::string(1, value);
        } else {
            held_ = std::to_string(value);
        }
    }

    bool is_none() const { return held_.index() == 0; }
    bool is_number() const { return get_if<std::int64_t>() || get_if<float>() || get_if<double>(); }
    bool is_list() const { return get_if<SharedList>(); }
    bool is_map() const { return get_if<SharedMap>(); }

    /// `T` is bool, std::int64_t, float, double or std::string. Null when it holds something else.
    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&held_);
    }
    /// These two throw when it holds something else.
    const ValueList& list() const;
    const ValueMap& map() const;

    /// A text as it is, a number in decimal, "True" or "False", a list or map as JSON, none as "".
    std::string text() const;

private:
    using SharedList = std::shared_ptr<const ValueList>;
    using SharedMap = std::shared_ptr<const ValueMap>;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, SharedList, SharedMap> held_;
};

/// These read the value's text form, and throw when it is not a number of that type.
std::int64_t ToQLong(const Value& value);
int ToQInt(const Value& value);
float ToQFloat(const Value& value);
double ToQDouble(const Value& value);
/// Throws unless it holds a boolean.
bool ToQBool(const Value& value);

}  // namespace Orvel
