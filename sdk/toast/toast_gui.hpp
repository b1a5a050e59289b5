#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/ui/overlay.hpp"
#include "sdk/toast/rich_text.hpp"

namespace Orvel {

/// A short message in the middle of the screen. A new one replaces the one that is showing.
class ToastGUI : public engine::Behaviour {
public:
    static constexpr int FontSizeOptions[] = {118, 102, 96, 80, 64, 48, 32, 24};

    static ToastGUI& Instance();

    /// `content` may hold the markup of `RichText`; `duration` is in real seconds. Gives the toast's id.
    int ShowToast(const std::string& content, float duration = 1.6f);

    int PopUpID = 0;
    bool IsPlaying = false;
    engine::TextStyle LabelStyle{.colour = engine::palette::white, .bold = false};
    RichText TxtContent;
    /// In screen pixels from the top left.
    engine::Rect RectBg;
    engine::Rect RectLabel;

private:
    void Init();
    /// Picks the largest font size that fits, and both rectangles.
    void InitDrawRange(std::string_view content);
    void paint(engine::OverlayPen& pen) const;
    void on_frame() override;

    static inline engine::Ref<ToastGUI> _instance;

    engine::Sprite TextureBg;
    float PlayingTime = 0;
    float Duration = 0;
};

struct SdkToast {
    static int Toast(const std::string& text, bool blocksRaycasts = false, float duration = 1.5f);
};

}  // namespace Orvel
