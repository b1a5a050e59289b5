/*
 * Declares the analytics calls that a channel can override, along with the event levels, the
 * special events and the ordered parameters they take.
 */
#pragma once

#include "sdk/core/callback.hpp"
#include "sdk/json/value.hpp"

namespace Orvel {

ORVEL_NAMED_ENUM(EventLevel, 0, Level_0, Level_1, Level_2, Level_3, Level_4, Level_5, Level_6, Level_7,
                 Level_8, Level_9, Level_10);
ORVEL_NAMED_ENUM(SpecialEventName, 1, ShareAction, TutorialFinish, GameReady, ClickVideo);

/// The parameters of one event, in order: `KVItems{{"scene", "home"}, {"load_time", 4.0f}}`.
struct KVItems : ValueMap {
    using ValueMap::ValueMap;
};

/// Analytics and the remote configuration. By default nothing is sent.
class ChannelAnalytics {
public:
    virtual ~ChannelAnalytics() = default;

    virtual void Track(const std::string& eventName, const KVItems& items, EventLevel level);
    virtual void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level);
    virtual void TrackUserProperty(const KVItems& items);

    virtual void DotEvent(const std::string& eventName, const std::string& field, const Value& value,
                          EventLevel level);
    virtual void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level,
                                          const ValueList& keyValues);
    virtual void DoEventMultiple(const std::string& eventName, const ValueList& keyValues);
    // Overloads share one name, so a channel class that overrides just one of them hides the other
    // from calls made on that class, unless it adds a using-declaration. Calls through this base
    // still reach both. The same goes for `SetUserProperty` and `UmaTrackEvent`.
    virtual void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
    virtual void SetUserProperty(const ValueList& data);
    virtual void SetUserProperty(const KVItems& items);

    virtual void UmaTrackEvent(const std::string& eventId);
    virtual void UmaTrackEvent(const std::string& eventId, const ValueList& keyValues);

    // Has no failure callback: the default reports having nothing with an empty text.
    virtual void RequestRemoteConfig(TextCallback complete);
};

}  // namespace Orvel
