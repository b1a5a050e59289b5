/*
 * Shows one toast at a time on an overlay. ShowToast lays the text out, restarts the clock and
 * sets IsPlaying; paint draws while that flag is set, and on_frame adds up the time and clears the
 * flag once the duration has passed. The rectangles are worked out once per toast, not per frame.
 */
#include "sdk/toast/toast_gui.hpp"

#include "engine/platform/screen.hpp"
#include "sdk/orvel_sdk.hpp"

namespace Orvel {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr const char* background_name = "sdk/OrvelVantorTool/ORVEL_VANTOR_TOAST_BACKGROUND";
constexpr int overlay_depth = 30000;
/// Of the screen for the background, and of the background for the text.
constexpr float width_share = 0.8f;

// In screen pixels.
constexpr float min_width = 600;
constexpr float max_width = 1920;
constexpr float extra_height = 44;
constexpr float label_padding = 2;
constexpr float corner_radius = 36;

}  // namespace

ToastGUI& ToastGUI::Instance() {
    if (!_instance) {
        _instance = create_persistent<ToastGUI>("ORVEL_TOAST_GUI");
        _instance->Init();
    }
    return *_instance;
}

void ToastGUI::Init() {
    object().add<engine::Overlay>([self = engine::Ref(this)](engine::OverlayPen& pen) { self->paint(pen); },
                                  overlay_depth);
    try {
        TextureBg = engine::load_sprite(background_name).sliced(Vec2{corner_radius});
    } catch (const std::runtime_error& failure) {
        // The failure is only logged: TextureBg stays empty, paint skips it and the text still
        // shows.
        engine::log_warning("toasts have no background: {}", failure.what());
    }
}

int ToastGUI::ShowToast(const std::string& content, float duration) {
    InitDrawRange(content);
    Duration = duration;
    PlayingTime = 0;
    IsPlaying = true;
    return ++PopUpID;
}

void ToastGUI::InitDrawRange(std::string_view content) {
    // On a screen 1080 wide this gives 864, and the label must then stay under 691.2.
    const float width = std::clamp(engine::screen().width() * width_share, min_width, max_width);
    Vec2 label{};
    for (const int size : FontSizeOptions) {
        LabelStyle.size = static_cast<float>(size);
        TxtContent = RichText::lay_out(content, LabelStyle);
        label = TxtContent.size + 2 * label_padding;
        // When no size fits, the loop ends with the last one, 24, and the label may be wider than
        // the background. Runs with their own size tag do not shrink.
        if (label.x < width * width_share) break;
    }
    const Vec2 centre = engine::screen().size() / 2.0f;
    RectBg = Rect::around(centre, {width, label.y + extra_height});
    RectLabel = Rect::around(centre, label);
}

void ToastGUI::paint(engine::OverlayPen& pen) const {
    if (!IsPlaying) return;
    if (TextureBg) pen.picture(RectBg, TextureBg);
    // Run areas count from the text's corner, which lies label_padding inside RectLabel.
    const Vec2 corner = RectLabel.min + label_padding;
    for (const RichText::Run& run : TxtContent.runs) {
        pen.label({corner + run.area.min, corner + run.area.max}, run.text, run.style);
    }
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
