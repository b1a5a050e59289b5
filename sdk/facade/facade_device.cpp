/*
 * Answers device questions from the channel when _sdk is set, and from the engine, the toast GUI
 * or the Android asset list when it is not.
 */
#include "sdk/facade/facade_device.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "sdk/channel/android_assets.hpp"
#include "sdk/toast/toast_gui.hpp"

namespace Orvel {

// Only a missing id is replaced. An id that is present but empty is returned as it is.
std::string FacadeDevice::or_device_id(const std::optional<std::string>& id) {
    return id ? *id : engine::device().unique_id();
}

DeviceInfo FacadeDevice::GetDeviceInfo() {
    return _sdk ? _sdk->GetDeviceInfo() : DeviceInfo{engine::device().unique_id()};
}

engine::Vec2 FacadeDevice::GetMiniGameScreenSize() {
    return _sdk ? _sdk->GetMiniGameScreenSize() : engine::screen().size();
}

// Without a channel blocksRaycasts is dropped, since the ToastGUI call takes only the text and the
// duration.
int FacadeDevice::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    return _sdk ? _sdk->ShowToast(text, blocksRaycasts, duration)
                : ToastGUI::Instance().ShowToast(text, duration);
}

std::vector<std::string> FacadeDevice::GetAndroidAssetsFiles(const std::string& dir) {
    return _sdk ? _sdk->GetAndroidAssetsFiles(dir) : list_android_assets(dir);
}

std::vector<std::string> FacadeDevice::GetAAAndroidBundleFiles() {
    return _sdk ? _sdk->GetAAAndroidBundleFiles() : bundle_names(list_android_assets(android_bundle_folder));
}

}  // namespace Orvel
