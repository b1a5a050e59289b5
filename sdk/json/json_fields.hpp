#pragma once

#include <string_view>
#include <tuple>

/// Lets `QJson` read and write a record: these members, under their own names, in this order.
#define ORVEL_JSON_FIELDS(...) ORVEL_JSON_FIELDS_NAMED(#__VA_ARGS__, __VA_ARGS__)

/// The same with the keys spelled out, as "a, b".
#define ORVEL_JSON_FIELDS_NAMED(keys, ...) \
    auto json_fields() {                   \
        return std::tie(__VA_ARGS__);      \
    }                                      \
    auto json_fields() const {             \
        return std::tie(__VA_ARGS__);      \
    }                                      \
    static constexpr std::string_view json_keys = keys
