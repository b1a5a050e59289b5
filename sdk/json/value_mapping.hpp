#pragma once

#include <optional>

#include "sdk/json/json_fields.hpp"
#include "sdk/json/value.hpp"

// Between free-form values and typed data: records, lists, maps, optionals, numbers and texts.
namespace Orvel {

template <class T>
concept JsonRecord = requires {
    T::json_keys;
};
template <class T>
concept JsonMap = std::derived_from<T, OrderedMap<typename T::mapped_type>>;
template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept JsonNullable = std::same_as<T, std::optional<typename T::value_type>> ||
    std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Calls `visit(key, member)` for each member that the record lists.
template <class Record, class Visitor>
void for_each_field(Record& record, Visitor visit) {
    const std::vector<std::string_view> keys = split_names(Record::json_keys);
    auto key = keys.begin();
    std::apply([&](auto&... members) { (visit(*key++, members), ...); }, record.json_fields());
}

template <class T>
Value to_value(const T& data) {
    if constexpr (JsonRecord<T>) {
        ValueMap map;
        for_each_field(data, [&](std::string_view key, const auto& member) { map[key] = to_value(member); });
        return Value(std::move(map));
    } else if constexpr (JsonMap<T>) {
        ValueMap map;
        for (const auto& [key, entry] : data) map[key] = to_value(entry);
        return Value(std::move(map));
    } else if constexpr (JsonList<T>) {
        ValueList list;
        for (const auto& element : data) list.push_back(to_value(element));
        return Value(std::move(list));
    } else if constexpr (JsonNullable<T>) {
        return data ? to_value(*data) : Value();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(data);
    } else {
        return data;
    }
}

/// Throws `JsonError` on a value of the wrong kind. Unknown keys are ignored; members that are
/// missing or null keep their defaults.
template <class T>
T from_value(const Value& value);

template <class T>
T scalar_from_value(const Value& value) {
    if (value.is_list() || value.is_map()) throw JsonError("not a plain JSON value");
    if constexpr (std::same_as<T, std::string>) {
        return value.text();
    } else if constexpr (std::same_as<T, bool>) {
        return ToQBool(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(ToQDouble(value));
    } else if constexpr (NamedEnum<T>) {
        return static_cast<T>(value.is_number() ? ToQInt(value) : enum_names(T{}).value_of(value.text()));
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return ToQLong(value);
    } else {
        return static_cast<T>(ToQInt(value));
    }
}

template <class T>
T from_value(const Value& value) {
    T data{};
    if (value.is_none()) return data;
    if constexpr (std::same_as<T, Value>) {
        data = value;
    } else if constexpr (JsonRecord<T>) {
        for_each_field(data, [&]<class Member>(std::string_view key, Member& member) {
            const Value* entry = value.map().find(key);
            if (entry && !entry->is_none()) member = from_value<Member>(*entry);
        });
    } else if constexpr (JsonMap<T>) {
        for (const auto& [key, entry] : value.map()) data[key] = from_value<typename T::mapped_type>(entry);
    } else if constexpr (JsonList<T>) {
        for (const Value& element : value.list()) data.push_back(from_value<typename T::value_type>(element));
    } else if constexpr (requires { typename T::element_type; }) {
        data = std::make_shared<typename T::element_type>(from_value<typename T::element_type>(value));
    } else if constexpr (JsonNullable<T>) {
        data = from_value<typename T::value_type>(value);
    } else {
        data = scalar_from_value<T>(value);
    }
    return data;
}

}  // namespace Orvel
