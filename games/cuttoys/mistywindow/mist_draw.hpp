#pragma once

#include "games/common/game.hpp"

namespace games::mistywindow {

/// A layer over a picture that the finger wipes clear, pixel by pixel. Once nearly all of it is
/// gone the view is celebrated, and a while later the layer comes back.
class MistDraw : public Behaviour {
public:
    /// With no more pixels than this left at all visible, the layer counts as wiped.
    static constexpr int pixels_left_when_wiped = 5000;
    static constexpr float restart_delay = 3.5f;

    /// The layer's own copy, which the wiping edits.
    TexturePtr m_Texture;
    Ref<SpriteRenderer> spriteRend;
    /// The wipe's radius, in pixels of the layer.
    int erSize = 16;
    IVec2 lastPos{};
    /// A stroke is on: the finger has touched the layer since it went down.
    bool Drawing = false;
    /// The untouched layer.
    Sprite mist;
    /// Switched on while wiping.
    Ref<Object> sound;
    bool again = true;
    Ref<Object> effects, restrtbtn;
    Event<Vec3> wiped_at;
    /// Raised when the wiped pane starts being celebrated.
    Event<> celebrated;

    void RestartFunctionality();
    /// Wipes the segment from the last point of the stroke to the layer's pixel under a world point.
    void UpdateTexture(Vec2 hit);
    void CheckAllPixelsClear(const Texture& texture);
    int pixels_left() const;

    void on_frame() override;

private:
    void on_create() override;
    void copy_layer();
};

}  // namespace games::mistywindow
