/*
 * Puts questions and small commands to the phone through the Java activity. Answers come back as
 * return values, with no later reply to wait for, and a Java failure reaches the caller. The
 * device information is remembered after the first success; the network type and the region are
 * asked anew at each call.
 */
#include "sdk/core/letter_case.hpp"
#include "sdk/google/drusk_google_sdk.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {
namespace {

// The names must stay in lower case, because the reply is lowered before it is compared with them.
constexpr std::pair<std::string_view, NetworkType> network_names[] = {
    {"wifi", NetworkType::WIFI}, {"5g", NetworkType::_5G}, {"4g", NetworkType::_4G},
    {"3g", NetworkType::_3G},    {"2g", NetworkType::_2G}, {"no", NetworkType::NO},
};

struct DeviceInfoData {
    std::string gaid;
    ORVEL_JSON_FIELDS(gaid);
};

}  // namespace

void DruskGoogleSdk::OpenReview() {
    Log("OpenReview");
    OpenStore("");
}

void DruskGoogleSdk::OpenNativeReview() {
    Log("OpenNativeReview");
    activity().Call("showReviewAlert");
}

void DruskGoogleSdk::OpenStore(const std::string& pkm) {
    Log("OpenStore,pkm:{}", pkm);
    activity().Call("startAppStore", {pkm});
}

NetworkType DruskGoogleSdk::GetNetworkType() {
    Log("GetNetworkType");
    const std::string reply = lower_case(activity().CallReturn<std::string>("getNetworkType"));
    for (const auto& [name, type] : network_names) {
        // The whole word must match: "WiFi" becomes "wifi" and is found, while "lte" ends as
        // `UnKnown`.
        if (name == reply) return type;
    }
    return NetworkType::UnKnown;
}

DeviceInfo DruskGoogleSdk::GetDeviceInfo() {
    Log("GetDeviceInfo...");
    // Filled only after the reply has been read, so a failure leaves it empty and the next call
    // asks Java again.
    if (!_deviceInfo) {
        const std::string reply = activity().call_for_text("getDeviceInfo");
        Log("{}", reply);
        const auto data = QJson::FromJson<DeviceInfoData>(reply);
        // JSON that holds no object gives no data, which is treated as an error and not as an
        // empty gaid.
        if (!data) throw JsonError("the device information is empty");
        _deviceInfo = DeviceInfo{data->gaid};
    }
    return *_deviceInfo;
}

void DruskGoogleSdk::ShowPrivacy() {
    Log("ShowPrivacy");
    activity().Call("showPrivacyOptions");
}

bool DruskGoogleSdk::IsEURegion() {
    Log("GetEURegionFlag...");
    // Also decides whether the privacy button is offered, through IsSupportPrivacyBtn.
    const bool flag = activity().CallReturn<bool>("isEURegion");
    Log("GetEURegionFlag flag:{}", flag_text(flag));
    return flag;
}

void DruskGoogleSdk::OpenWifiSettings() {
    Log("openWifiSettings is true");
    activity().Call("openWifiSettings");
}

void DruskGoogleSdk::OpenPhoneSettings() {
    Log("openPhoneSettings is true");
    activity().Call("openPhoneSettings");
}

void DruskGoogleSdk::PhoneVibrate(const std::string& type) {
    Log("PhoneVibrate is type:{}", type);
    // The type goes to Java as it is, without a check here.
    activity().Call("phoneVibrate", {type});
}

}  // namespace Orvel
