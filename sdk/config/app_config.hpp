/*
 * Gives the rest of the SDK its build settings. use_config_asset names a JSON asset,
 * AppConfigAsset::Instance reads it into a record, and the accessors of AppConfig each load such a
 * record and hand out one field. Nothing is cached between calls, so an accessor sees a changed
 * asset name at once, at the price of a file read and a parse. If the asset cannot be read, the
 * initial values written in AppConfigAsset take its place.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/config/app_channel.hpp"
#include "sdk/json/json_fields.hpp"

namespace Orvel {

/// The resource names of the two shipped configuration assets.
inline constexpr const char* google_channel_config = "sdk/OrvelVantorTool_AppConfig.json";
inline constexpr const char* test_channel_config = "sdk/OrvelVantorTool_AppConfig.desktop.json";

/// Chooses the configuration asset of this run: call it once the engine runs and before the facade
/// is first read. Without a call it is `test_channel_config`.
void use_config_asset(std::string resource_name);

// The initial values are live settings, because AppConfig falls back to them when loading fails. A
// new setting needs its field here, its name in the ORVEL_JSON_FIELDS list and an accessor in
// AppConfig.
struct AppConfigAsset {
    /// Loads it anew. Empty when it is missing or unreadable.
    static std::optional<AppConfigAsset> Instance();

    // A failed load therefore looks like a Vosk build, and CommonTool::IsSeaApp then goes on to
    // ask the facade for its channel name.
    AppChannel CHANNEL = AppChannel::Vosk;
    std::string BYTE_DANCE_VIDEO_AD_ID;
    std::string BYTE_DANCE_INTERS_AD_ID;
    std::string VERSION = "1.0.0";
    // A run without an asset counts as a release build.
    BuildType BUILD_TYPE = BuildType::Release;
    std::string BUILD_DATE_TIME = "230830";
    // Stays -1 while the asset gives no id; the other channel ids below start alike.
    int BYTE_DANCE_ANDROID_CHANNEL_ID = -1;
    int DOUYIN_QUENTA_CHANNEL_ID = -1;
    int KUAISHOU_QUENTA_CHANNEL_ID = -1;
    std::string KUAISHOU_APP_ID;
    // The GE switches start differently: on for KUAISHOU and BYTE_DANCE, off for HUAWEI_KUAIGAME
    // and BILIBILI.
    bool KUAISHOU_GE_IS_ON = true;
    std::string KUAISHOU_GE_ACCESS_TOKEN;
    int KUAISHOU_GE_VERSION = 1;
    bool BYTE_DANCE_GE_IS_ON = true;
    std::string BYTE_DANCE_GE_ACCESS_TOKEN;
    std::string XJIL_RPPKH_CA_EHR_PNV;
    // Starts at 0, whereas the other three GE versions start at 1.
    int BYTE_DANCE_GE_VERSION = 0;
    int HUAWEI_QUENTA_CHANNEL_ID = -1;
    std::string HUAWEI_APP_ID;
    std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN;
    int HUAWEI_KUAIGAME_GE_VERSION = 1;
    bool HUAWEI_KUAIGAME_GE_IS_ON = false;
    int OPPO_QUENTA_CHANNEL_ID = -1;
    int BILIBILI_QUENTA_CHANNEL_ID = -1;
    std::string BILIBILI_GE_ACCESS_TOKEN;
    int BILIBILI_GE_VERSION = 1;
    bool BILIBILI_GE_IS_ON = false;
    // Ties the fields to the JSON layer by name, so renaming one affects the shipped assets too.
    ORVEL_JSON_FIELDS(CHANNEL, BYTE_DANCE_VIDEO_AD_ID, BYTE_DANCE_INTERS_AD_ID, VERSION, BUILD_TYPE,
                      BUILD_DATE_TIME, BYTE_DANCE_ANDROID_CHANNEL_ID, DOUYIN_QUENTA_CHANNEL_ID,
                      KUAISHOU_QUENTA_CHANNEL_ID, KUAISHOU_APP_ID, KUAISHOU_GE_IS_ON,
                      KUAISHOU_GE_ACCESS_TOKEN, KUAISHOU_GE_VERSION, BYTE_DANCE_GE_IS_ON,
                      BYTE_DANCE_GE_ACCESS_TOKEN, XJIL_RPPKH_CA_EHR_PNV, BYTE_DANCE_GE_VERSION,
                      HUAWEI_QUENTA_CHANNEL_ID, HUAWEI_APP_ID, HUAWEI_KUAIGAME_GE_ACCESS_TOKEN,
                      HUAWEI_KUAIGAME_GE_VERSION, HUAWEI_KUAIGAME_GE_IS_ON, OPPO_QUENTA_CHANNEL_ID,
                      BILIBILI_QUENTA_CHANNEL_ID, BILIBILI_GE_ACCESS_TOKEN, BILIBILI_GE_VERSION,
                      BILIBILI_GE_IS_ON);
};

/// Each reads the asset anew; without an asset they give its defaults.
class AppConfig {
public:
    // The accessors return by value because load() yields a temporary: a reference into it would
    // dangle.
    static AppChannel CHANNEL() { return load().CHANNEL; }
    static std::string BYTE_DANCE_VIDEO_AD_ID() { return load().BYTE_DANCE_VIDEO_AD_ID; }
    static std::string BYTE_DANCE_INTERS_AD_ID() { return load().BYTE_DANCE_INTERS_AD_ID; }
    static std::string VERSION() { return load().VERSION; }
    static BuildType BUILD_TYPE() { return load().BUILD_TYPE; }
    static std::string BUILD_DATE_TIME() { return load().BUILD_DATE_TIME; }
    static int BYTE_DANCE_ANDROID_CHANNEL_ID() { return load().BYTE_DANCE_ANDROID_CHANNEL_ID; }
    static int DOUYIN_QUENTA_CHANNEL_ID() { return load().DOUYIN_QUENTA_CHANNEL_ID; }
    static int KUAISHOU_QUENTA_CHANNEL_ID() { return load().KUAISHOU_QUENTA_CHANNEL_ID; }
    static std::string KUAISHOU_APP_ID() { return load().KUAISHOU_APP_ID; }
    static bool KUAISHOU_GE_IS_ON() { return load().KUAISHOU_GE_IS_ON; }
    static std::string KUAISHOU_GE_ACCESS_TOKEN() { return load().KUAISHOU_GE_ACCESS_TOKEN; }
    static int KUAISHOU_GE_VERSION() { return load().KUAISHOU_GE_VERSION; }
    static bool BYTE_DANCE_GE_IS_ON() { return load().BYTE_DANCE_GE_IS_ON; }
    static std::string BYTE_DANCE_GE_ACCESS_TOKEN() { return load().BYTE_DANCE_GE_ACCESS_TOKEN; }
    static std::string XJIL_RPPKH_CA_EHR_PNV() { return load().XJIL_RPPKH_CA_EHR_PNV; }
    static int BYTE_DANCE_GE_VERSION() { return load().BYTE_DANCE_GE_VERSION; }
    static int HUAWEI_QUENTA_CHANNEL_ID() { return load().HUAWEI_QUENTA_CHANNEL_ID; }
    static std::string HUAWEI_APP_ID() { return load().HUAWEI_APP_ID; }
    static std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN() { return load().HUAWEI_KUAIGAME_GE_ACCESS_TOKEN; }
    static int HUAWEI_KUAIGAME_GE_VERSION() { return load().HUAWEI_KUAIGAME_GE_VERSION; }
    static bool HUAWEI_KUAIGAME_GE_IS_ON() { return load().HUAWEI_KUAIGAME_GE_IS_ON; }
    static int OPPO_QUENTA_CHANNEL_ID() { return load().OPPO_QUENTA_CHANNEL_ID; }
    static int BILIBILI_QUENTA_CHANNEL_ID() { return load().BILIBILI_QUENTA_CHANNEL_ID; }
    static std::string BILIBILI_GE_ACCESS_TOKEN() { return load().BILIBILI_GE_ACCESS_TOKEN; }
    static int BILIBILI_GE_VERSION() { return load().BILIBILI_GE_VERSION; }
    static bool BILIBILI_GE_IS_ON() { return load().BILIBILI_GE_IS_ON; }

private:
    // Treats a missing and an unreadable asset alike, and the caller gets no sign of either. With
    // no asset, CHANNEL() gives Vosk and KUAISHOU_GE_VERSION() gives 1. Code that needs a setting
    // often should keep the result, since each call comes through here.
    static AppConfigAsset load() { return AppConfigAsset::Instance().value_or(AppConfigAsset{}); }
};

struct CommonTool {
    /// Whether this is an overseas build.
    static bool IsSeaApp();
};

}  // namespace Orvel
