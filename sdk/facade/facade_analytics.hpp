/*
 * Sends events and user properties to the current channel. The event methods differ in how they
 * take their entries: as finished items, as one field, or as a flat list that ObjectsToKvItems
 * pairs up first. They then meet in Track, which forwards to the channel. User properties also
 * pass a switch, which leaves Track and the Uma events untouched.
 */
#pragma once

#include "sdk/core/per_run.hpp"
#include "sdk/facade/channel_link.hpp"

namespace Orvel {

class FacadeAnalytics : protected virtual ChannelLink {
public:
    // Starts as on in each run. Turning it off discards user properties; they are not queued for
    // later.
    static inline PerRun<bool> UserPropertyIsEnable{[] { return true; }};

    void Track(const std::string& eventName, const KVItems& items, EventLevel level = EventLevel::Level_0) {
        forward(&BaseSdk::Track, eventName, items, level);
    }
    /// One entry; without a value it counts 1.
    void Track(const std::string& eventName, const std::string& field, const Value& value = {},
               EventLevel level = EventLevel::Level_0);
    // Goes to the channel's own TrackSpecial and not through Track.
    void TrackSpecial(SpecialEventName eventName, const KVItems& items = {},
                      EventLevel level = EventLevel::Level_0) {
        forward(&BaseSdk::TrackSpecial, eventName, items, level);
    }

    // Same path as the one-field Track, so a none value counts 1 here too.
    void DotEvent(const std::string& eventName, const std::string& field, const Value& value = "",
                  EventLevel level = EventLevel::Level_0) {
        Track(eventName, field, value, level);
    }
    void DoEventMultiple(const std::string& eventName, const KVItems& items,
                         EventLevel level = EventLevel::Level_0) {
        Track(eventName, items, level);
    }
    // Takes no level and so sends at Level_0; DoEventMultipleWithLevel is the form for the others.
    void DoEventMultiple(const std::string& eventName, const ValueList& keyValues) {
        Track(eventName, ObjectsToKvItems(keyValues));
    }
    void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level,
                                  const ValueList& keyValues) {
        Track(eventName, ObjectsToKvItems(keyValues), level);
    }

    void TrackUserProperty(const KVItems& items);
    void TrackUserProperty(const std::string& property, const Value& value);
    // Another name for TrackUserProperty, where the switch is tested.
    void SetUserProperty(const KVItems& items) { TrackUserProperty(items); }
    void SetUserProperty(const ValueList& data);

    // Not subject to UserPropertyIsEnable, and the list form reaches the channel without being
    // paired up here.
    void UmaTrackEvent(const std::string& eventId);
    void UmaTrackEvent(const std::string& eventId, const ValueList& keyValues);

    /// From key, value, key, value. An empty key skips its pair; a repeated key throws.
    static KVItems ObjectsToKvItems(const ValueList& keyValues);
};

}  // namespace Orvel
