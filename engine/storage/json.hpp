#pragma once

// Slow to compile: include this in source files only.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

/// Empty when the text is not JSON. Objects of many keys read in linear time.
std::optional<Json> parse_json(std::string_view text);

/// Empty as well when arrays and objects nest deeper than `max_depth`, for a reader that walks the
/// value recursively.
std::optional<Json> parse_json(std::string_view text, int max_depth);

/// Adds a member to an object without looking its key up, for a key that the caller knows is new:
/// a repeated key would be written twice.
void append_member(Json& object, std::string key, Json value);

/// Compact, and never throws: bytes that are not UTF-8 are replaced.
std::string json_text(const Json& value);

}  // namespace engine
