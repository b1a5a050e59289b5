#include "sdk/toast/toast_gui.hpp"

#include "sdk/orvel_sdk.hpp"

namespace Orvel {

ToastGUI& ToastGUI::Instance() {
    if (!_instance) _instance = create_persistent<ToastGUI>("ORVEL_TOAST_GUI");
    return *_instance;
}

int ToastGUI::ShowToast(const std::string& content, float duration) {
    TxtContent = content;
    Duration = duration;
    PlayingTime = 0;
    IsPlaying = true;
    return ++PopUpID;
}

void ToastGUI::on_frame() {
    if (!IsPlaying) return;
    PlayingTime += engine::frame_seconds;
    IsPlaying = PlayingTime <= Duration;
}

int SdkToast::Toast(const std::string& text, bool blocksRaycasts, float duration) {
    return OrvelSdk::Instance().ShowToast(text, blocksRaycasts, duration);
}

}  // namespace Orvel
