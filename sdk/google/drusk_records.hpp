/*
 * Defines the plain records in which login, advertisement and saved-game replies reach the
 * channel, and the entry type of the cloud archive. The constants beside the fields are the words
 * a reply may carry; the channel compares advertisement types and events with them letter by
 * letter, so the spelling has to match the Java side.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/json/json_fields.hpp"

namespace Orvel {

struct DruskLoginResult {
    std::string uid;
    // May be missing, in which case LoginGoogle passes the uid as the name.
    std::optional<std::string> name;
    std::string token;
};

struct DruskAdResult {
    static constexpr const char* AD_TYPE_SPLASH = "splash";
    static constexpr const char* AD_TYPE_BANNER = "banner";
    static constexpr const char* AD_TYPE_INTERS = "inters";
    // No listener belongs to this type: rewarded interstitials report as `AD_TYPE_VIDEO`.
    static constexpr const char* AD_TYPE_REWARD_INTERS = "rewardInters";
    static constexpr const char* AD_TYPE_VIDEO = "reward";
    static constexpr const char* AD_TYPE_NATIVE = "native";
    static constexpr const char* AD_TYPE_TEMPLATE = "template";
    static constexpr const char* AD_TYPE_NATIVE_BANNER = "nativeBanner";
    static constexpr const char* AD_EVENT_FAILED = "onAdFailed";
    static constexpr const char* AD_EVENT_LOADED = "onAdReady";
    static constexpr const char* AD_EVENT_SHOWED = "onAdShow";
    static constexpr const char* AD_EVENT_CLOSED = "onAdClose";
    static constexpr const char* AD_EVENT_REWARDED = "onAdReward";
    static constexpr const char* AD_EVENT_CLICK = "onAdClick";

    // OnAdResult unpacks the three fields by position, so changing their order would silently swap
    // type, event and scene there.
    std::string adType;
    std::string eventType;
    // Read as the scene when the event is logged.
    std::string adId;
};

struct DruskSnapshotResult {
    static constexpr const char* TYPE_LOGIN = "login";
    static constexpr const char* TYPE_LOAD = "load";
    static constexpr const char* TYPE_SAVE = "save";
    // The codes are texts, like the `code` field they are meant for, not numbers.
    static constexpr const char* CODE_LOGIN_NOT = "2000";
    static constexpr const char* CODE_LOGIN_PASS = "2001";
    static constexpr const char* CODE_SNAPSHOT_OPEN_FAILED = "1001";
    static constexpr const char* CODE_SNAPSHOT_READ_FAILED = "1002";
    static constexpr const char* CODE_SNAPSHOT_NOT_FIND = "1003";
    static constexpr const char* CODE_SNAPSHOT_SAVE_EMPTY = "1004";
    static constexpr const char* CODE_SNAPSHOT_SAVE_ERROR = "1005";
    static constexpr const char* CODE_SNAPSHOT_LOAD_COMPLETED = "8000";
    static constexpr const char* CODE_SNAPSHOT_SAVE_COMPLETED = "8001";

    std::string type;
    std::string code;
    std::string data;
    ORVEL_JSON_FIELDS(type, code, data);

    /// What a log line may show of `data`: a sign-in reply holds the player's id and name, and
    /// may hold a token, so only its arrival is shown.
    std::string_view loggable_data() const {
        // The result may point into `data`, so it is valid only while this record lives and `data`
        // is unchanged.
        return type == TYPE_LOGIN ? "(sign-in reply, not shown)" : std::string_view(data);
    }
};

struct ArchiveDataItem {
    std::string key;
    std::int64_t version = 0;
    std::string data;
    ORVEL_JSON_FIELDS(key, version, data);
};

using DruskGoogleCloudArchiveData = std::vector<ArchiveDataItem>;

}  // namespace Orvel
