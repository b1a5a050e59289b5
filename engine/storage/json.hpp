#pragma once

// Slow to compile: include this in source files only.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

/// Empty when the text is not JSON.
std::optional<Json> parse_json(std::string_view text);

/// Compact, and never throws: bytes that are not UTF-8 are replaced.
std::string json_text(const Json& value);

}  // namespace engine
