/*
 * Lists files packed in the Android app through its Java asset manager, and picks bundle names out
 * of such a list. Neither function depends on the other.
 */
#include "sdk/channel/android_assets.hpp"

#include <algorithm>

#include "engine/platform/device.hpp"

namespace Orvel {

using engine::java_cast;
using engine::JavaRef;

std::vector<std::string> list_android_assets(const std::string& dir) {
    // Must come before any use of Java, which the lines below rely on.
    if (!engine::device().is_android()) return {};
    const JavaRef activity = engine::device().java().current_activity();
    const auto context = java_cast<JavaRef>(activity->call("getApplicationContext"));
    const auto assets = java_cast<JavaRef>(context->call("getAssets"));
    return java_cast<std::vector<std::string>>(assets->call("list", {dir}));
}

std::vector<std::string> bundle_names(const std::vector<std::string>& entries) {
    std::vector<std::string> names;
    for (const std::string& entry : entries) {
        // Only the last part of the path counts, so "a/x.bundle" and "b/x.bundle" give a single
        // "x.bundle".
        const std::string name = engine::Path(entry).filename();
        if (name.ends_with(".bundle") && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

}  // namespace Orvel
