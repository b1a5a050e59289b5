#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The name of the file that `name` is a copy set aside of: "settings.json" for "settings.json.damaged"
/// and "settings.json.damaged2". Empty for any other name.
std::optional<std::string_view> original_of_copy_aside(std::string_view name);

}  // namespace engine
