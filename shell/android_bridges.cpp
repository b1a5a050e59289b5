/*
 * Calls Java classes for toasts and sharing. The short toast hops to the UI thread through
 * runOnUiThread, while the long toast is made on the thread that calls.
 */
#include "shell/android_bridges.hpp"

namespace shell {
namespace {

// length is the name of a static field of the Java class, such as LENGTH_SHORT, and is read at run
// time.
void make_toast(const JavaValue& context, const JavaValue& message, const char* length) {
    const JavaRef toast_class = device().java().find_class("android.widget.Toast");
    java_cast<JavaRef>(
        toast_class->call_static("makeText", {context, message, toast_class->get_static(length)}))
        ->call("show");
}

}  // namespace

void ShowToast::showToastMessage(const std::string& text) {
    if (!device().is_android()) return;
    const JavaRef activity = device().java().current_activity();
    // The lambda holds copies of activity and text, because it may run after this function has
    // returned.
    activity->call("runOnUiThread", {JavaRunnable([activity, text] { showToast(activity, text); })});
}

void ShowToast::showToast(const JavaRef& activity, const std::string& text) {
    log_info("Running on UI thread");
    make_toast(activity->call("getApplicationContext"), device().java().construct("java.lang.String", {text}),
               "LENGTH_SHORT");
}

void show_long_toast(const std::string& text) {
    make_toast(device().java().current_activity(), text, "LENGTH_LONG");
}

void SocialNetworks::ShareURL(const std::string& title, const std::string& url) {
    const JavaRef pluginClass = device().java().find_class("com.myplugin.test.ShareClass");
    const auto jObject = java_cast<JavaRef>(pluginClass->call_static("instance"));
    // Title and link travel as one string with a line break between them.
    jObject->call("ShareOnClick", {title + "\n" + url});
}

}  // namespace shell
