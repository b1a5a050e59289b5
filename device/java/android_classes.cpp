/*
 * Imitates the few Android classes and the share plugin that the app calls through Java. Each is a
 * table of named methods made by JavaSide, whose lambdas pass toasts and shared text on to the
 * phone. Those lambdas refer to the JavaSide they were given, so it has to outlive the objects
 * made here.
 */
#include "device/java/android_classes.hpp"

#include "device/phone.hpp"
#include "engine/scene/world.hpp"

namespace desktop {
namespace {

using engine::JavaArguments;
using engine::JavaRef;
using engine::JavaValue;

constexpr int length_short = 0;
constexpr int length_long = 1;

JavaValue list_assets(const JavaArguments& arguments) {
    const engine::Path folder = engine::Path(argument<std::string>(arguments, 0)).lexically_normal();
    std::vector<std::string> names;
    // Keeps listings inside the assets folder. The path was normalised first, so "a/../b" is
    // simply "b", while "a/../../b" becomes "../b" and gets an empty list.
    if (folder.is_absolute() || (!folder.empty() && *folder.begin() == "..")) return names;

    std::error_code missing;
    // With an error code given, a folder that cannot be opened yields no entries and no exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::folders().assets / folder, missing)) {
        names.push_back(entry.path().filename());
    }
    // A directory is read in no particular order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

/// A plain text, or a `java.lang.String`.
std::string text_argument(const JavaArguments& arguments, std::size_t index) {
    if (index < arguments.size() && std::holds_alternative<JavaRef>(arguments[index])) {
        return engine::java_cast<std::string>(argument<JavaRef>(arguments, index)->call("toString"));
    }
    return argument<std::string>(arguments, index);
}

}  // namespace

JavaMethods android_activity_methods(JavaSide& side) {
    const JavaRef assets = side.make_object({.methods = {{"list", list_assets}}});
    const JavaRef context = side.make_object({.methods = {{"getAssets", gives(assets)}}});
    const auto post = [](const JavaArguments& arguments) {
        engine::world().post(argument<engine::JavaRunnable>(arguments, 0));
    };
    return {{"getApplicationContext", gives(context)}, {"runOnUiThread", does(post)}};
}

JavaRef make_string(JavaSide& side, const std::string& text) {
    return side.make_object({.methods = {{"toString", gives(text)}}});
}

JavaRef make_toast_class(JavaSide& side) {
    const auto make_text = [&side](const JavaArguments& arguments) {
        // Argument 0 is the context, which is not needed here.
        const std::string text = text_argument(arguments, 1);
        const bool is_long = argument<int>(arguments, 2) == length_long;
        // Text and length are copied, since show is called after makeText has returned.
        const auto show = [&side, text, is_long](const JavaArguments&) {
            side.phone.show_toast(text, is_long);
        };
        return side.make_object({.methods = {{"show", does(show)}}});
    };
    return side.make_object({
        .static_methods = {{"makeText", make_text}},
        .static_fields = {{"LENGTH_SHORT", length_short}, {"LENGTH_LONG", length_long}},
    });
}

JavaRef make_share_class(JavaSide& side) {
    const auto share = [&side](const JavaArguments& arguments) {
        side.phone.share_text(text_argument(arguments, 0));
    };
    // Made once, so each call of `instance` gives the same plugin object.
    const JavaRef plugin = side.make_object({.methods = {{"ShareOnClick", does(share)}}});
    return side.make_object({.static_methods = {{"instance", gives(plugin)}}});
}

}  // namespace desktop
