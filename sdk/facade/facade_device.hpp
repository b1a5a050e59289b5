/*
 * Gives the game the channel's device, store, privacy and settings functions. Most calls go to
 * BaseSdk through forward, while a few test _sdk themselves because they have a fallback of their
 * own. Queries and actions are independent: Exit does not ask HasExit first, so the caller does
 * the asking.
 */
#pragma once

#include "sdk/facade/channel_link.hpp"

namespace Orvel {

// Virtual inheritance gives a class that combines several facades a single ChannelLink, and so a
// single _sdk. Protected keeps that link out of reach of outside callers.
class FacadeDevice : protected virtual ChannelLink {
public:
    bool HasExit() { return forward(&BaseSdk::HasExit); }
    void Exit() { forward(&BaseSdk::Exit); }
    bool IsSupportExitRetention() { return forward(&BaseSdk::IsSupportExitRetention); }
    void PopUpExitRetention() { forward(&BaseSdk::PopUpExitRetention); }

    ChannelName GetChannelName() { return _sdk ? _sdk->GetChannelName() : ChannelName::Unknown; }
    bool HasGameCounsel() { return forward(&BaseSdk::HasGameCounsel); }
    void OpenReview() { forward(&BaseSdk::OpenReview); }
    void OpenNativeReview() { forward(&BaseSdk::OpenNativeReview); }
    void OpenStore(const std::string& pkm) { forward(&BaseSdk::OpenStore, pkm); }

    // The channel's answer may be missing; callers then get an empty string and need not handle an
    // optional.
    std::string GetNetWorkCountryIso() { return forward(&BaseSdk::GetNetWorkCountryIso).value_or(""); }
    DeviceType GetDeviceType() { return forward(&BaseSdk::GetDeviceType); }
    NetworkType GetNetworkType() { return _sdk ? _sdk->GetNetworkType() : NetworkType::UnKnown; }
    // The three ids share one fallback: where the channel gives none, the engine's unique device
    // id is used. They can therefore be equal and must not be taken for different identities.
    std::string GetSDKUserID() { return or_device_id(forward(&BaseSdk::GetSDKUserID)); }
    std::string GetSdkUID() { return or_device_id(forward(&BaseSdk::GetSdkUID)); }
    std::string GetDeviceUniqueID() { return or_device_id(forward(&BaseSdk::GetDeviceUniqueID)); }
    DeviceInfo GetDeviceInfo();
    engine::Vec2 GetMiniGameScreenSize();
    engine::Rect GetSafeArea() { return forward(&BaseSdk::GetSafeArea); }

    void ShowPrivacy() { forward(&BaseSdk::ShowPrivacy); }
    bool IsEURegion() { return forward(&BaseSdk::IsEURegion); }
    bool IsSupportPrivacyBtn() { return forward(&BaseSdk::IsSupportPrivacyBtn); }
    void OpenWifiSettings() { forward(&BaseSdk::OpenWifiSettings); }
    void OpenPhoneSettings() { forward(&BaseSdk::OpenPhoneSettings); }
    void PhoneVibrate(const std::string& type) { forward(&BaseSdk::PhoneVibrate, type); }
    /// Gives the toast's id. A toast never blocks touches.
    int ShowToast(const std::string& text, bool blocksRaycasts = false, float duration = 1.5f);

    std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
    std::vector<std::string> GetAAAndroidBundleFiles();

private:
    static std::string or_device_id(const std::optional<std::string>& id);
};

}  // namespace Orvel
