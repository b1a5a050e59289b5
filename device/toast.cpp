/*
 * Builds a toast as a canvas of its own in the engine's scene, with a rounded pill and a text, and
 * leaves its removal to the end of its fade-out. The canvas's fixed name is how the next toast
 * finds and replaces it.
 */
#include "device/toast.hpp"

#include "engine/animation/tween.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace desktop {
namespace {

using namespace engine;

constexpr const char* toast_name = "SystemToast";
constexpr int above_everything = 10'000;
constexpr float short_seconds = 2, long_seconds = 3.5f, fade_seconds = 0.25f;
constexpr float widest = 980;
const Vec2 padding{48, 28};
const TextStyle style{.size = 42, .colour = palette::white, .overflow = Overflow::Shrink};

}  // namespace

void draw_toast(const std::string& text, bool is_long) {
    if (Object* showing = find_object(toast_name)) {
        showing->set_active(false);
        destroy(showing);
    }
    Object& toast = add_canvas(world().root(), toast_name, {.order = above_everything});
    toast.keep_across_scenes();
    // Padding goes on both sides, up to a limit: a text 400 wide gives a pill of 496, and one 1000
    // wide gives 980, not 1096, with the text style set to shrink.
    const Vec2 size = glm::min(measure_text(text, style) + 2.0f * padding, widest);
    Image& pill =
        add_image(toast, "Pill", {.anchor = anchor::bottom, .at = {0, Screen::toast_line}, .size = size},
                  {.sprite = sprites::rounded(), .colour = palette::ink.with_alpha(0.92f), .border = 54});
    add_text(pill.object(), "ToastText", Layout::fill(padding.y), text, style);

    // Starts invisible, for the fade-in to raise.
    toast.add<Fade>(0.0f);
    fade_to(toast, 1, {.seconds = fade_seconds, .real_time = true});
    // Queued together with the fade-in, so the delay includes it: a short toast starts to fade
    // after 2 seconds and is gone after 2.25.
    fade_to(toast, 0,
            {.seconds = fade_seconds,
             .delay = is_long ? long_seconds : short_seconds,
             .real_time = true,
             .then = [&toast] { destroy(toast); }});
}

}  // namespace desktop
