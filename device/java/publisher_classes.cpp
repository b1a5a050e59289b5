/*
 * Supplies two method tables: the activity's extra methods, and the bridge through which
 * advertisements are asked for. Most methods with an outcome don't return it but hand a JSON text
 * to the JavaSide as a later reply, while simple queries return their value directly. The saved
 * game is one file in the data folder, which saving writes and loading reads. Everything here
 * refers to the caller's JavaSide and AdPlayer, so both must outlive the objects made from them.
 */
#include "device/java/publisher_classes.hpp"

#include "device/phone.hpp"

namespace desktop {
namespace {

using engine::JavaArguments;
using engine::JavaValue;

constexpr const char* user_id = "stand-in-user";
constexpr const char* user_name = "Stand-in Player";

namespace snapshot_code {
constexpr const char* signed_in = "2001";
constexpr const char* loaded = "8000";
constexpr const char* saved = "8001";
constexpr const char* not_found = "1003";
constexpr const char* not_saved = "1005";
}  // namespace snapshot_code

constexpr const char* pack_delivered = "4";
constexpr const char* pack_failed = "5";

engine::Path snapshot_file() {
    return engine::folders().data / saved_game_file;
}

// Login, load and save share this one message, so the app tells them apart by the type and reads
// the outcome from the code.
void reply_snapshot(JavaSide& side, const char* type, const char* code, const std::string& data) {
    side.reply("OnSnapshotResult", json_object({{"type", type}, {"code", code}, {"data", data}}));
}

// One call brings two replies: the login message itself, then a snapshot result of type "login"
// that carries the player again.
void log_in(JavaSide& side, const JavaArguments&) {
    side.reply("OnLoginSuc",
               json_object({{"userId", user_id}, {"username", user_name}, {"token", "stand-in-token"}}));
    reply_snapshot(side, "login", snapshot_code::signed_in,
                   json_object({{"player_id", user_id}, {"player_name", user_name}}));
}

void request_remote_config(JavaSide& side, const JavaArguments&) {
    side.reply("OnRemoteResult", side.switches.remote_config);
}

void load_snapshot(JavaSide& side, const JavaArguments&) {
    // No value means that the file could not be read, which is reported as "not found"; an
    // existing but empty file still counts as loaded.
    const std::optional<std::string> data = engine::read_file(snapshot_file());
    reply_snapshot(side, "load", data ? snapshot_code::loaded : snapshot_code::not_found,
                   data.value_or("no saved game"));
}

void save_snapshot(JavaSide& side, const JavaArguments& arguments) {
    // A call without a text throws here, before the file is touched, so the earlier save survives
    // it.
    const bool saved = engine::write_file(snapshot_file(), argument<std::string>(arguments, 0));
    reply_snapshot(side, "save", saved ? snapshot_code::saved : snapshot_code::not_saved,
                   saved ? "" : "cannot save");
}

void deliver_pack(JavaSide& side, const JavaArguments& arguments) {
    const auto name = argument<std::string>(arguments, 0);
    const char* status = side.switches.packs.contains(name) ? pack_delivered : pack_failed;
    // Doubled braces print as single ones. A known pack "music" gives {packName=music, status=4},
    // which is not JSON itself and travels as a text within the reply's data.
    const std::string description = fmt::format("{{packName={}, status={}}}", name, status);
    side.reply("OnPadResult", json_object({{"code", status}, {"data", description}}));
}

JavaValue pack_path(JavaSide& side, const JavaArguments& arguments) {
    const auto pack = side.switches.packs.find(argument<std::string>(arguments, 0));
    // An unknown pack gives an empty value, not an empty text.
    return pack == side.switches.packs.end() ? JavaValue{} : pack->second.string();
}

JavaValue network_type(JavaSide& side, const JavaArguments&) {
    // Read at each call, so a test can change the phone's network midway.
    switch (side.phone.reachability()) {
        case engine::Reachability::LocalNetwork: return std::string("WIFI");
        case engine::Reachability::Carrier: return std::string("4G");
        default: return std::string("NO");
    }
}

JavaValue device_info(JavaSide& side, const JavaArguments&) {
    // The phone keeps this id in a file, so it stays the same from run to run as long as that file
    // can be written.
    return json_object({{"gaid", side.phone.unique_id()}});
}

void vibrate(JavaSide& side, const JavaArguments&) {
    side.phone.play_haptic(engine::Haptic::Vibration);
}

}  // namespace

JavaMethods publisher_activity_methods(JavaSide& side) {
    // bind_front copies what it binds, so std::ref is needed to keep every method on the one
    // shared side. The result still takes the Java arguments, and does() wraps those functions
    // that return nothing.
    const auto on_side = [&side](auto* function) { return std::bind_front(function, std::ref(side)); };
    JavaMethods methods = {
        {"login", does(on_side(log_in))},
        {"reqRemoteConfig", does(on_side(request_remote_config))},
        {"getNetworkType", on_side(network_type)},
        {"getDeviceInfo", on_side(device_info)},
        {"phoneVibrate", does(on_side(vibrate))},
        {"loadSnapshot", does(on_side(load_snapshot))},
        {"saveSnapshot", does(on_side(save_snapshot))},
        {"requestAssetDelivery", does(on_side(deliver_pack))},
        {"getAssetPath", on_side(pack_path)},
        {"isEURegion", gives(false)},
        {"isPushPermission", gives(false)},
        {"getRewardMessage", gives(std::string())},
        {"getCrossList", gives(std::string("[]"))},
        {"getUpdateInfo", gives(std::string())},
    };
    // These have no effect and give an empty result; they are listed so that the app can call them
    // and a test can find the call in the record.
    for (const char* only_recorded : {"track", "trackUserSet", "showReviewAlert", "startAppStore",
                                      "showPrivacyOptions", "openWifiSettings", "openPhoneSettings",
                                      "openPush", "crossAction", "startUpdate", "removePack", "cancelPack"}) {
        methods[only_recorded] = gives();
    }
    return methods;
}

engine::JavaRef make_ad_bridge_class(JavaSide& side, AdPlayer& ads) {
    // Looks at the switch when called, not when the bridge is made, so advertisements can be
    // turned off for a bridge that the app already holds.
    const auto is_ready = [&side](const JavaArguments&) { return side.switches.ads_ready; };
    // Keeps only the pointer to the type, so the type must be a constant that outlives the bridge,
    // as the literals below are. The call's first argument is required, and a call without it
    // throws before anything is requested.
    const auto plays = [&ads](const char* type) {
        return does([&ads, type](const JavaArguments& arguments) {
            ads.request({type, argument<std::string>(arguments, 0)});
        });
    };
    // For advertisements that show no card: the app is only told that they appeared or closed. The
    // switch is checked at the time of the call, so with advertisements off no event is scheduled
    // at all, and turning them off afterwards doesn't hold back one that is.
    const auto reports = [&side](const char* type, const char* event) {
        return does([&side, type, event](const JavaArguments&) {
            if (side.switches.ads_ready) side.later([type, event] { send_ad_event({type}, event); });
        });
    };
    // Both rewarded kinds are requested under the same type, so the player treats them alike. The
    // patch advertisement answers its flag but reports no event when shown or hidden.
    const engine::JavaRef bridge = side.make_object({{
        {"isRewardFlag", is_ready},
        {"isRewardIntersFlag", is_ready},
        {"isNativeFlag", is_ready},
        {"isTemplateFlag", is_ready},
        {"getPatchFlag", is_ready},
        {"showInterstitialAd", plays("inters")},
        {"showRewardAd", plays(rewarded_ad_type)},
        {"showRewardInterstitialAd", plays(rewarded_ad_type)},
        {"showBannerAd", reports("banner", "onAdShow")},
        {"hideBannerAd", reports("banner", "onAdClose")},
        {"showNativeAd", reports("native", "onAdShow")},
        {"hideNativeAd", reports("native", "onAdClose")},
        {"showTemplateAd", reports("template", "onAdShow")},
        {"hideTemplateAd", reports("template", "onAdClose")},
        {"showPatchAd", gives()},
        {"hidePatchAd", gives()},
    }});
    // Each getInstance call on this class gives the same bridge, as a Java singleton would.
    return side.make_object({.static_methods = {{"getInstance", gives(bridge)}}});
}

}  // namespace desktop
