/*
 * Sends analytics to the Java activity as JSON texts and fetches the remote configuration, whose
 * text comes back later through OnRemoteConfigResult. Event data and user properties both pass
 * through `converted` first.
 */
#include "sdk/google/drusk_google_sdk.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {
namespace {

/// The Java side takes only numbers and texts.
Value converted(const KVItems& items) {
    ValueMap map;
    for (const auto& [key, value] : items) {
        if (value.is_none()) {
            // A key without a value is sent with 1 so that it still arrives: a score of 3 and an
            // empty "tip" become {"score":3,"tip":1}.
            map.Add(key, 1);
        } else {
            map.Add(key, value.is_number() ? value : Value(value.text()));
        }
    }
    return Value(std::move(map));
}

}  // namespace

void DruskGoogleSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    Log("Track，eventName:{},items:{},level:{}", eventName, QJson::ToJson(items), name_of(level));
    // The data is nested as an object, not as a text inside the text, and the level goes out as a
    // number.
    const ValueMap payload{
        {"eventName", eventName}, {"data", converted(items)}, {"level", static_cast<int>(level)}};
    activity().Call("track", {QJson::ToJson(payload)});
}

void DruskGoogleSdk::TrackUserProperty(const KVItems& items) {
    Log("TrackUserProperty，items:{}", QJson::ToJson(items));
    activity().Call("trackUserSet", {QJson::ToJson(converted(items))});
}

void DruskGoogleSdk::RequestRemoteConfig(TextCallback callback) {
    _remoteConfigResult = std::move(callback);
    Log("RequestRemoteConfig");
    activity().Call("reqRemoteConfig");
}

void DruskGoogleSdk::OnRemoteConfigResult(const std::string& config) {
    Log("OnRemoteConfigResult:{}", config);
    // The callback stays stored, so a further reply runs it again.
    run_if_set(_remoteConfigResult, config);
}

}  // namespace Orvel
