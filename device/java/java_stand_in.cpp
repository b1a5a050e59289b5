#include "device/java/java_stand_in.hpp"

#include "device/java/ad_player.hpp"
#include "device/java/android_classes.hpp"
#include "device/java/publisher_classes.hpp"
#include "engine/storage/json.hpp"

namespace desktop {

struct JavaStandIn::Parts {
    Parts(Phone& phone, const Switches& switches) : side(phone, switches) {}

    // Declared before the ads, which are built from it and so must also be destroyed before it.
    JavaSide side;
    AdPlayer ads{side};
};

// The side keeps a reference to the switches, so changing one later affects calls already possible
// on existing objects. The switches are declared ahead of the parts in the class and therefore
// outlive them.
JavaStandIn::JavaStandIn(Phone& phone) : parts_(std::make_unique<Parts>(phone, switches)) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
JavaStandIn::~JavaStandIn() = default;

engine::JavaRef JavaStandIn::current_activity() {
    JavaMethods methods = android_activity_methods(parts_->side);
    // Where both tables hold a name, merge keeps the entry that is already there, so the Android
    // method wins.
    methods.merge(publisher_activity_methods(parts_->side));
    return parts_->side.make_object({.methods = std::move(methods)});
}

engine::JavaRef JavaStandIn::find_class(const std::string& name) {
    if (name == "android.widget.Toast") return make_toast_class(parts_->side);
    if (name == "com.myplugin.test.ShareClass") return make_share_class(parts_->side);
    if (name == "com.brava.sdk.vantor.helper.AdBridge")
        return make_ad_bridge_class(parts_->side, parts_->ads);
    throw engine::JavaError("no class " + name);
}

engine::JavaRef JavaStandIn::construct(const std::string& class_name,
                                       const engine::JavaArguments& arguments) {
    if (class_name != "java.lang.String") throw engine::JavaError("no constructor of " + class_name);
    return make_string(parts_->side, argument<std::string>(arguments, 0));
}

void JavaStandIn::begin_frame() {
    parts_->side.begin_frame();
    parts_->ads.begin_frame();
}

void JavaStandIn::send(const std::string& method, const std::string& text) {
    JavaSide::send(method, text);
}

bool JavaStandIn::is_showing_ad() const {
    return parts_->ads.is_showing();
}

void JavaStandIn::skip_video() {
    parts_->ads.skip_video();
}

const std::vector<JavaStandIn::Call>& JavaStandIn::calls() const {
    return parts_->side.calls();
}

int JavaStandIn::count(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls(), method, &Call::method));
}

std::vector<JavaStandIn::TrackedEvent> JavaStandIn::tracked_events(std::string_view name) const {
    std::vector<TrackedEvent> events;
    for (const Call& call : calls()) {
        if (call.method != "track") continue;
        // The first argument is the whole event as JSON; a recorded call without arguments makes
        // at() throw.
        const engine::Json payload = engine::Json::parse(call.arguments.at(0));
        TrackedEvent event{.name = payload.at("eventName"), .level = payload.at("level")};
        for (const auto& entry : payload.at("data").items()) {
            const engine::Json& value = entry.value();
            // dump() would put quotes around a text, so only other values go through it: the text
            // "abc" stays abc and the number 5 becomes 5.
            event.data[entry.key()] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        if (name.empty() || event.name == name) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace desktop
