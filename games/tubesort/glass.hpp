#pragma once

#include "games/common/game.hpp"
#include "games/tubesort/rules.hpp"

namespace games::tubesort {

/// By a level's palette numbers; entry 0 is never drawn.
const std::vector<Colour>& liquid_palette();

struct Liquid {
    Colour colour;
    /// In layers.
    float amount = 0;
    /// How far its cover hides it, from 0 to 1.
    float cover = 0;
};

/// Draws a glass tube and its liquids, which stay level however its object is turned. All of it comes
/// from one sheet, and the tube's inside is masked by that sheet's alpha, so a board is one draw call.
class Glass : public Drawable {
public:
    /// In the object's own units.
    static constexpr float mouth = 4.5f, foot = -8.8f;
    static constexpr float radius = 2, inner_radius = 1.75f;
    /// How far above the mouth a stream begins.
    static constexpr float stream_height = 2.5f;

    /// From the bottom up.
    std::array<Liquid, tube_capacity> liquids;
    /// How far the surface has swung from level, in degrees.
    float slosh = 0;
    /// At 1 the liquid reaches the lower lip, as it must while it runs out.
    float spill = 0;
    /// The strength of the stream that falls into it, from 0 to 1.
    float inflow = 0;
    Colour inflow_colour;

    /// The height of the liquid in the upright tube.
    float surface() const;

    void draw(DrawQueue& queue) override;
    Bounds bounds() const override;

private:
    void draw_liquids(DrawQueue& queue) const;
    void draw_stream(DrawQueue& queue) const;

    Sprite sheet_ = load_sprite("tubesort/glass");
};

/// A tube as a picture under a canvas, holding these palette numbers from the bottom up.
Object& add_glass_picture(Object& parent, Vec2 at, float height, const std::vector<int>& layers);

}  // namespace games::tubesort
