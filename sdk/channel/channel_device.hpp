/*
 * Declares the overridable device interface and the small types its answers use. Every operation
 * is virtual and has a default body, so a channel overrides just what its platform really offers.
 * The class holds no data, and results are returned directly instead of through callbacks.
 */
#pragma once

#include <optional>

#include "engine/core/math.hpp"
#include "sdk/config/channel_name.hpp"
#include "sdk/core/callback.hpp"
#include "sdk/core/enum_names.hpp"

namespace Orvel {

// The default GetDeviceType yields only Android or UnKnown; the other values are there for
// overrides. name_of turns a value into text for the log.
ORVEL_NAMED_ENUM(DeviceType, 0, UnKnown, Window, Android, Ios, Mac, Devtools);
// The leading underscores are needed because a C++ identifier cannot begin with a digit. NO means
// no connection, while UnKnown means connected by an undetermined kind.
ORVEL_NAMED_ENUM(NetworkType, 0, WIFI, _5G, _4G, _3G, _2G, NO, UnKnown);

struct DeviceInfo {
    /// The advertising id.
    std::string GAID;
};

/// The device, its settings and its store.
class ChannelDevice {
public:
    virtual ~ChannelDevice() = default;

    virtual bool HasExit();
    virtual void Exit();
    virtual bool IsSupportExitRetention();
    virtual void PopUpExitRetention();

    virtual ChannelName GetChannelName();
    virtual bool HasGameCounsel();
    virtual void OpenReview();
    virtual void OpenNativeReview();
    virtual void OpenStore(const std::string& pkm);

    // An engaged optional is no proof of a real answer, since the default returns the text
    // "unknown".
    virtual std::optional<std::string> GetNetWorkCountryIso();
    virtual DeviceType GetDeviceType();
    virtual NetworkType GetNetworkType();
    virtual std::optional<std::string> GetSDKUserID();
    virtual std::optional<std::string> GetSdkUID();
    virtual std::optional<std::string> GetDeviceUniqueID();
    virtual DeviceInfo GetDeviceInfo();
    virtual engine::Vec2 GetMiniGameScreenSize();
    virtual engine::Rect GetSafeArea();

    virtual void ShowPrivacy();
    virtual bool IsEURegion();
    virtual bool IsSupportPrivacyBtn();
    virtual void OpenWifiSettings();
    virtual void OpenPhoneSettings();
    virtual void PhoneVibrate(const std::string& type);
    virtual int ShowToast(const std::string& text, bool blocksRaycasts, float duration);

    virtual std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
    virtual std::vector<std::string> GetAAAndroidBundleFiles();
};

}  // namespace Orvel
