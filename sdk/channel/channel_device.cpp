/*
 * Supplies the fallback behaviour for device questions, settings and store actions, which holds
 * until a subclass overrides a method. Where the engine can answer, as for the unique id, the
 * platform or the screen size, the value is read afresh on each call; toasts and asset listings go
 * to helpers. The other methods log a line, then return a fixed value or do nothing more. No state
 * is kept between calls.
 */
#include "sdk/channel/channel_device.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "sdk/channel/android_assets.hpp"
#include "sdk/channel/default_notes.hpp"
#include "sdk/toast/toast_gui.hpp"

namespace Orvel {

namespace {

// Shared by the three id getters, so they all answer with the engine's unique id; operation only
// labels the log line. The getters return an optional, which is always engaged here because a
// string is converted into it.
std::string answer_device_id(const char* operation) {
    std::string id = engine::device().unique_id();
    debug_log("[BaseSdk] {} result：{}", operation, id);
    return id;
}

}  // namespace

bool ChannelDevice::HasExit() {
    debug_log("[BaseSdk] HasExit 默认返回：false");
    return false;
}

// Quits through the engine at once and does not consult HasExit, which answers false by default.
void ChannelDevice::Exit() {
    debug_log("[BaseSdk] Exit 默认退出应用");
    engine::device().quit();
}

bool ChannelDevice::IsSupportExitRetention() {
    return answer_false(__func__);
}

void ChannelDevice::PopUpExitRetention() {
    note(__func__, remark::empty);
}

ChannelName ChannelDevice::GetChannelName() {
    debug_log("[BaseSdk] GetChannelName 未实现！  默认返回:Unknown");
    return ChannelName::Unknown;
}

bool ChannelDevice::HasGameCounsel() {
    return answer_false(__func__);
}

void ChannelDevice::OpenReview() {
    note(__func__, remark::empty);
}

void ChannelDevice::OpenNativeReview() {
    note(__func__, remark::empty);
}

void ChannelDevice::OpenStore(const std::string& pkm) {
    note(__func__, remark::empty, {{"pkm", pkm}});
}

// The optional is engaged and holds the text "unknown", so has_value() does not tell a caller
// whether a country was found; the text has to be compared.
std::optional<std::string> ChannelDevice::GetNetWorkCountryIso() {
    debug_log("[BaseSdk] GetNetWorkCountryIso 不支持！返回:unknown");
    return "unknown";
}

// Tells only Android from everything else: iOS, Mac or a desktop window all come out as UnKnown
// unless a subclass refines this.
DeviceType ChannelDevice::GetDeviceType() {
    const DeviceType type = engine::device().is_android() ? DeviceType::Android : DeviceType::UnKnown;
    debug_log("[BaseSdk] GetDeviceType result：{}", name_of(type));
    return type;
}

// Only the absence of a connection is detected. With any other reachability the result is UnKnown,
// which here means connected by a kind not determined, not offline.
NetworkType ChannelDevice::GetNetworkType() {
    if (engine::device().reachability() == engine::Reachability::None) return NetworkType::NO;
    debug_log("[BaseSdk] GetNetworkType result：UnKnown");
    return NetworkType::UnKnown;
}

std::optional<std::string> ChannelDevice::GetSDKUserID() {
    return answer_device_id(__func__);
}

std::optional<std::string> ChannelDevice::GetSdkUID() {
    return answer_device_id(__func__);
}

std::optional<std::string> ChannelDevice::GetDeviceUniqueID() {
    return answer_device_id(__func__);
}

// GAID is filled with the same unique id that GetDeviceUniqueID returns by default.
DeviceInfo ChannelDevice::GetDeviceInfo() {
    const std::string id = engine::device().unique_id();
    debug_log("[BaseSdk] GetDeviceInfo GAID默认返回设备唯一标识：{}", id);
    return {id};
}

engine::Vec2 ChannelDevice::GetMiniGameScreenSize() {
    const engine::Vec2 size = engine::screen().size();
    debug_log("[BaseSdk] GetMiniGameScreenSize result:({:.2f}, {:.2f})", size.x, size.y);
    return size;
}

// Treats the whole screen as safe, with no allowance for notches: a 1080 by 1920 screen gives
// origin (0, 0) and size (1080, 1920).
engine::Rect ChannelDevice::GetSafeArea() {
    const engine::Vec2 size = engine::screen().size();
    debug_log("[BaseSdk] GetSafeArea=(x:0.00, y:0.00, width:{:.2f}, height:{:.2f})", size.x, size.y);
    return {engine::Vec2{0}, size};
}

void ChannelDevice::ShowPrivacy() {
    note(__func__, remark::empty);
}

bool ChannelDevice::IsEURegion() {
    return answer_false(__func__);
}

bool ChannelDevice::IsSupportPrivacyBtn() {
    return answer_false(__func__);
}

void ChannelDevice::OpenWifiSettings() {
    note(__func__, remark::empty);
}

void ChannelDevice::OpenPhoneSettings() {
    note(__func__, remark::empty);
}

void ChannelDevice::PhoneVibrate(const std::string& type) {
    note("Vibrate", remark::empty, {{"type", type}});
}

// The unnamed flag, blocksRaycasts in the header, has no effect here. The returned int comes
// straight from ToastGUI.
int ChannelDevice::ShowToast(const std::string& text, bool, float duration) {
    debug_log("[BaseSdk] ShowToast text:{} duration:{}", text, duration);
    return ToastGUI::Instance().ShowToast(text, duration);
}

std::vector<std::string> ChannelDevice::GetAndroidAssetsFiles(const std::string& dir) {
    return list_android_assets(dir);
}

// Lists the bundle folder through the virtual GetAndroidAssetsFiles, so a subclass that overrides
// that method also changes what is listed here.
std::vector<std::string> ChannelDevice::GetAAAndroidBundleFiles() {
    return bundle_names(GetAndroidAssetsFiles(android_bundle_folder));
}

}  // namespace Orvel
