/*
 * Brings the various forms of analytics calls to the few that the channel takes, and holds user
 * properties back while their switch is off.
 */
#include "sdk/facade/facade_analytics.hpp"

#include "sdk/core/sdk_log.hpp"

namespace Orvel {

void FacadeAnalytics::Track(const std::string& eventName, const std::string& field, const Value& value,
                            EventLevel level) {
    // A none value is replaced by 1, so an event without a value can be summed as a count.
    Track(eventName, KVItems{{field, value.is_none() ? Value(1) : value}}, level);
}

void FacadeAnalytics::TrackUserProperty(const KVItems& items) {
    if (!*UserPropertyIsEnable) return debug_log("[OrvelSdk] 用户属性开关已关闭，略过上报");
    forward(&BaseSdk::TrackUserProperty, items);
}

void FacadeAnalytics::TrackUserProperty(const std::string& property, const Value& value) {
    TrackUserProperty(KVItems{{property, value}});
}

void FacadeAnalytics::SetUserProperty(const ValueList& data) {
    // Tests the switch before converting: while it is off, a malformed list cannot throw and no
    // skip message is logged.
    if (*UserPropertyIsEnable) TrackUserProperty(ObjectsToKvItems(data));
}

void FacadeAnalytics::UmaTrackEvent(const std::string& eventId) {
    // Calls the channel directly instead of through forward, under the same rule: no channel, no
    // call.
    if (_sdk) _sdk->UmaTrackEvent(eventId);
}

void FacadeAnalytics::UmaTrackEvent(const std::string& eventId, const ValueList& keyValues) {
    if (_sdk) _sdk->UmaTrackEvent(eventId, keyValues);
}

KVItems FacadeAnalytics::ObjectsToKvItems(const ValueList& keyValues) {
    KVItems items;
    // Comparing i + 1 with the size drops a key left without a value and also copes with an empty
    // list. Five entries give two pairs.
    for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) {
        const std::string key = keyValues[i].text();
        if (!key.empty()) items.Add(key, keyValues[i + 1]);
    }
    return items;
}

}  // namespace Orvel
