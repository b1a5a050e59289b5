/*
 * Steers the turning speed by tilt and cross-fades to the next picture on a tap. The two layers
 * swap roles after each fade, and one flag blocks further taps until the fade and its pause are
 * over.
 */
#include "games/presstoys/kaleidoscope/change_rotate_image.hpp"

namespace games::kaleidoscope {
namespace {

constexpr float faintest_opacity = 0.05f;
/// A fade gathers speed as it goes; this gets it under way.
constexpr float head_start = 0.1f;
constexpr float pause_after_fade = 1;

void show(SpriteRenderer& layer, const Sprite& picture, float opacity) {
    layer.sprite = picture;
    layer.colour = palette::white.with_alpha(opacity);
    layer.object().set_active(true);
}

}  // namespace

void ChangeRotateImage::on_frame() {
    rotateimage->Speed = startspeed + input().acceleration().x * velocitaLerp;
    const auto& touches = input().touches();
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) Next();
}

void ChangeRotateImage::Next() {
    if (!Isfading) start(cross_fade());
}

Routine ChangeRotateImage::cross_fade() {
    Isfading = true;
    const std::size_t ImageIndexNext = (ImageIndex + 1) % Images.size();
    const Ref<SpriteRenderer> outgoing = Isfront ? front : back, incoming = Isfront ? back : front;
    show(*outgoing, Images[ImageIndex], 1);
    show(*incoming, Images[ImageIndexNext], 0);
    fade_began.raise();

    // Both opacities follow mirrored curves and add up to 1. With a pace of 0.1, the first step
    // moves them by 0.1 * 0.1, to 0.99 and 0.01. The loop ends with the old picture below 0.05,
    // where hiding it is hardly seen.
    while (outgoing->colour.a >= faintest_opacity) {
        const float pace = game_time().delta() * changingspeed;
        float &fading = outgoing->colour.a, &growing = incoming->colour.a;
        fading = blend(fading, 0, pace * (1 + head_start - fading));
        growing = blend(growing, 1, pace * (growing + head_start));
        co_await next_frame();
    }
    outgoing->object().set_active(false);
    ImageIndex = ImageIndexNext;
    Isfront = !Isfront;

    co_await seconds(pause_after_fade);
    Isfading = false;
}

}  // namespace games::kaleidoscope
