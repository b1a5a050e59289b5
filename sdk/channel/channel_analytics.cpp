/*
 * Gives each analytics call a default that writes its arguments to the log and sends nothing.
 * Lists and maps are turned into JSON text first, so that each fits into a note as a single value.
 * Only the remote configuration request has a callback, and it is answered at once.
 */
#include "sdk/channel/channel_analytics.hpp"

#include "sdk/channel/default_notes.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

void ChannelAnalytics::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    note(__func__, remark::unimplemented,
         {{"eventName", eventName}, {"items", ToQJson(items)}, {"level", level}});
}

// Differs from `Track` in taking its event from a fixed enum instead of free text.
void ChannelAnalytics::TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
    note(__func__, remark::unimplemented,
         {{"eventName", eventName}, {"items", ToQJson(items)}, {"level", level}});
}

void ChannelAnalytics::TrackUserProperty(const KVItems& items) {
    note(__func__, remark::unimplemented, {{"items", ToQJson(items)}});
}

// Carries a single field, so the value goes into the note as it is, without the JSON step.
void ChannelAnalytics::DotEvent(const std::string& eventName, const std::string& field, const Value& value,
                                EventLevel level) {
    note(__func__, remark::unimplemented,
         {{"eventName", eventName}, {"field", field}, {"value", value}, {"level", level}});
}

void ChannelAnalytics::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level,
                                                const ValueList& keyValues) {
    note(__func__, remark::unimplemented,
         {{"eventName", eventName}, {"level", level}, {"keyValues", ToQJson(keyValues)}});
}

// This overload has no level, and its note does not mention one.
void ChannelAnalytics::DoEventMultiple(const std::string& eventName, const ValueList& keyValues) {
    note(__func__, remark::unimplemented, {{"eventName", eventName}, {"keyValues", ToQJson(keyValues)}});
}

void ChannelAnalytics::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    note(__func__, remark::unimplemented,
         {{"eventName", eventName}, {"items", ToQJson(items)}, {"level", level}});
}

void ChannelAnalytics::SetUserProperty(const ValueList& data) {
    note(__func__, remark::unimplemented, {{"data", ToQJson(data)}});
}

void ChannelAnalytics::SetUserProperty(const KVItems& items) {
    note(__func__, remark::unimplemented, {{"items", ToQJson(items)}});
}

void ChannelAnalytics::UmaTrackEvent(const std::string& eventId) {
    note(__func__, remark::unimplemented, {{"eventId", eventId}});
}

void ChannelAnalytics::UmaTrackEvent(const std::string& eventId, const ValueList& keyValues) {
    note(__func__, remark::unimplemented, {{"eventId", eventId}, {"keyValues", ToQJson(keyValues)}});
}

void ChannelAnalytics::RequestRemoteConfig(TextCallback complete) {
    // No configuration exists here, so `complete` gets an empty text before this method returns.
    // Callers must accept that as "no settings" and must not expect JSON.
    note(__func__, remark::returns_nothing);
    run_if_set(complete, "");
}

}  // namespace Orvel
