#include "sdk/google/drusk_google_sdk.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {
namespace {

template <class Step>
auto or_empty(Step step) -> decltype(step()) {
    try {
        return step();
    } catch (const std::exception& failure) {
        write_to_console(failure);
        return decltype(step())();
    }
}

/// A value of another kind reads as empty; a missing key throws.
template <class T>
T member_or_empty(const ValueMap& entry, std::string_view key) {
    const T* value = entry.at(key).get_if<T>();
    return value ? *value : T{};
}

CrossInfo read_cross_info(const ValueMap& entry) {
    const auto text = [&](std::string_view key) { return member_or_empty<std::string>(entry, key); };
    const auto number = [&](std::string_view key) { return member_or_empty<std::int64_t>(entry, key); };
    return {
        .type = text("game_type"),
        .name = text("game_name"),
        .package = text("game_package"),
        .pic = text("game_pic"),
        .desc = text("game_text"),
        .weight = static_cast<int>(std::clamp<std::int64_t>(number("game_weight"), INT32_MIN, INT32_MAX)),
        .isInstall = number("game_install") == 1,
    };
}

}  // namespace

bool DruskGoogleSdk::IsRequirePushPermission() {
    return or_empty([&] {
        const bool flag = activity().CallReturn<bool>("isPushPermission");
        Log("IsRequirePushPermission {}", flag_text(flag));
        return flag;
    });
}

void DruskGoogleSdk::OpenPush() {
    Log("OpenPush");
    or_empty([&] { activity().Call("openPush"); });
}

std::string DruskGoogleSdk::GetPushRewardMessage(const std::string& key) {
    Log("GetPushRewardMessage {}", key);
    return or_empty([&] { return activity().call_for_text("getRewardMessage", {key}); });
}

std::vector<CrossInfo> DruskGoogleSdk::GetCrossList(const std::string& type, int count) {
    return or_empty([&] {
        const std::string reply = activity().call_for_text("getCrossList", {type, count});
        Log("GetCrossList type={}, count={}, list={}", type, count, reply);
        std::vector<CrossInfo> list;
        if (reply.empty()) return list;

        const Value entries = QJson::Parse(reply);
        for (const Value& entry : entries.list()) list.push_back(read_cross_info(entry.map()));
        Log("返回的crossList为 {}", QJson::ToJson(list));
        return list;
    });
}

void DruskGoogleSdk::CrossAction(CrossActionType action, const CrossInfo& crossInfo,
                                 const std::string& sceneId) {
    Log("CrossAction action={}, crossInfo={}, sceneId={}", name_of(action), QJson::ToJson(crossInfo),
        sceneId);
    if (crossInfo.package.empty()) return Log("crossInfo.package is empty");
    if (crossInfo.type.empty()) return Log("crossInfo.type is empty");
    if (action != CrossActionType::Show && action != CrossActionType::Click) return;

    const std::string verb = action == CrossActionType::Click ? "click" : "show";
    or_empty([&] { activity().Call("crossAction", {verb, crossInfo.package, crossInfo.type, sceneId}); });
}

std::string DruskGoogleSdk::GetCrossRewardMessage(const std::string& key) {
    Log("GetCrossRewardMessage {}", key);
    return or_empty([&] { return activity().call_for_text("getRewardMessage", {key}); });
}

bool DruskGoogleSdk::IsAvailableNewVersion() {
    return or_empty([&] {
        const std::string update = activity().call_for_text("getUpdateInfo");
        Log("IsAvailableNewVersion {}", update);
        return !update.empty();
    });
}

void DruskGoogleSdk::StartUpdateNewVersion() {
    Log("StartUpdateNewVersion..");
    or_empty([&] { activity().Call("startUpdate"); });
}

}  // namespace Orvel
