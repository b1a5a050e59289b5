#pragma once

#include "sdk/json/value_mapping.hpp"

namespace Orvel {

struct QJson {
    /// Compact.
    template <class T>
    static std::string ToJson(const T& data) {
        return Write(to_value(data));
    }

    /// Empty for a blank text and for "null". Throws `JsonError` on what cannot be read as a `T`.
    template <class T>
    static std::optional<T> FromJson(std::string_view json) {
        const Value value = Parse(json);
        if (value.is_none()) return std::nullopt;
        return from_value<T>(value);
    }

    /// None for a blank text. The error never quotes the text, which may hold a token.
    static Value Parse(std::string_view json);
    static std::string Write(const Value& value);
};

/// A free-form JSON object.
struct QJsonObject : ValueMap {
    using ValueMap::ValueMap;

    std::string ToJson() const;
    static std::optional<QJsonObject> FromJson(std::string_view json);
};

template <class T>
std::string ToQJson(const T& data) {
    return QJson::ToJson(data);
}

}  // namespace Orvel
