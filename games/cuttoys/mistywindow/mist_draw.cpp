/*
 * Wipes a private copy of the sprite's texture along the finger's path and brings the layer back
 * after it is cleared. Each frame of a stroke goes from on_frame to UpdateTexture, which erases a
 * segment and then has CheckAllPixelsClear count what is left. Once few enough pixels remain, a
 * delayed call to RestartFunctionality makes a new copy from the untouched sprite.
 */
#include "games/cuttoys/mistywindow/mist_draw.hpp"

namespace games::mistywindow {
namespace {

constexpr Pixel zeroAlpha{0, 0, 0, 0};
/// Room for rounding, so that a pixel exactly a radius away counts as inside.
constexpr float reach_tolerance = 1e-3f;

}  // namespace

void MistDraw::on_create() {
    spriteRend = object().get<SpriteRenderer>();
    mist = spriteRend->sprite;
    // The untouched sprite must be saved first, because copy_layer replaces the one on the
    // renderer.
    copy_layer();
}

void MistDraw::copy_layer() {
    const Sprite& shown = spriteRend->sprite;
    m_Texture = std::make_shared<engine::Texture>(shown.texture->bitmap(), TextureDef{.has_mipmaps = false});
    spriteRend->sprite = Sprite{m_Texture, shown.uv};
}

void MistDraw::on_frame() {
    if (input().pointer_held()) {
        const Vec3 camera = main_camera().object().position();
        const Vec3 point =
            main_camera().screen_to_world(input().pointer(), std::abs(object().position().z - camera.z));
        if (physics2d().overlap_point(Vec2(point)) == &object()) {
            // Drawing is set only after this call, so the first touch of a stroke starts at the
            // finger instead of joining on to the previous stroke's end.
            UpdateTexture(Vec2(point));
            Drawing = true;
            sound->set_active(true);
        }
    }
    if (input().pointer_released()) {
        sound->set_active(false);
        Drawing = false;
    }
}

void MistDraw::UpdateTexture(Vec2 hit) {
    const IVec2 size = m_Texture->size();
    const Bounds bounds = spriteRend->bounds();
    const Vec2 m(bounds.min), s(bounds.size());
    const IVec2 finger{static_cast<int>((hit.x - m.x) * static_cast<float>(size.x) / s.x),
                       static_cast<int>((hit.y - m.y) * static_cast<float>(size.y) / s.y)};
    if (!Drawing) lastPos = finger;
    const IVec2 start = lastPos;

    // Both ends of the box are inclusive: a pixel a whole radius beyond the segment's end is inside.
    const IVec2 low = glm::max(glm::min(finger, start) - erSize, IVec2{0});
    const IVec2 high = glm::min(glm::max(finger, start) + erSize, size - 1);
    Bitmap& pixels = m_Texture->edit_rows(low.y, high.y);
    const Vec2 from(start), along = Vec2(finger - start);
    const float length_squared = glm::dot(along, along);
    // Compared with squared distances: for a radius of 16, a pixel 16 across gives 256 and is
    // wiped, while 16 across and 1 up gives 257 and stays.
    const float reach = static_cast<float>(erSize * erSize) + reach_tolerance;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 pixel{x, y};
            // Clamping rounds off both ends of the stroke. A stroke of no length skips the
            // division by zero and wipes a disc.
            const float t = length_squared > 0
                                ? std::clamp(glm::dot(pixel - from, along) / length_squared, 0.0f, 1.0f)
                                : 1;
            const Vec2 nearest = from + t * along;
            const Vec2 apart = pixel - nearest;
            if (glm::dot(apart, apart) <= reach) pixels.at(x, y) = zeroAlpha;
        }
    }
    lastPos = finger;
    wiped_at.raise(Vec3(hit, object().position().z));
    CheckAllPixelsClear(*m_Texture);
}

int MistDraw::pixels_left() const {
    const auto& pixels = m_Texture->bitmap().pixels();
    return static_cast<int>(std::ranges::count_if(pixels, [](Pixel p) { return p.a != 0; }));
}

void MistDraw::CheckAllPixelsClear(const Texture& texture) {
    int left = 0;
    for (const Pixel pixel : texture.bitmap().pixels()) {
        // Stops at the 5001st visible pixel, so a mostly misted layer is rarely scanned to the
        // end.
        if (pixel.a != 0 && ++left > pixels_left_when_wiped) return;
    }
    // Further wiping during the delay must not celebrate or schedule again.
    if (!again) return;
    restrtbtn->set_active(false);
    effects->set_active(true);
    call_after(restart_delay, &MistDraw::RestartFunctionality);
    again = false;
    celebrated.raise();
}

void MistDraw::RestartFunctionality() {
    cancel_calls(&MistDraw::RestartFunctionality);
    again = true;
    restrtbtn->set_active(true);
    effects->set_active(false);
    // The saved sprite goes back before copying, or the copy would be of the wiped layer.
    spriteRend->sprite = mist;
    copy_layer();
}

}  // namespace games::mistywindow
