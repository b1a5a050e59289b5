#pragma once

#include <string>
#include <vector>

namespace Orvel {

inline constexpr const char* android_bundle_folder = "aa/Android";

/// The names directly inside a folder of the app package's assets. Empty off Android.
std::vector<std::string> list_android_assets(const std::string& dir);

/// The file names that end in ".bundle", each once, in the order met.
std::vector<std::string> bundle_names(const std::vector<std::string>& entries);

}  // namespace Orvel
