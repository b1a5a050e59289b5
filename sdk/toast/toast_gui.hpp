#pragma once

#include <string>

#include "engine/scene/behaviour.hpp"

namespace Orvel {

/// A short message in the middle of the screen. A new one replaces the one that is showing.
class ToastGUI : public engine::Behaviour {
public:
    static ToastGUI& Instance();

    /// `duration` is in real seconds. Gives the toast's id.
    int ShowToast(const std::string& content, float duration = 1.6f);

    int PopUpID = 0;
    bool IsPlaying = false;
    float PlayingTime = 0;
    float Duration = 0;
    std::string TxtContent;

private:
    void on_frame() override;

    static inline engine::Ref<ToastGUI> _instance;
};

struct SdkToast {
    static int Toast(const std::string& text, bool blocksRaycasts = false, float duration = 1.5f);
};

}  // namespace Orvel
