#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

enum class Masking { None, InsideMask, OutsideMask };

struct SpriteDef {
    Sprite sprite;
    /// In local units. A side left at 0 follows the picture's shape; with both, 100 pixels are a unit.
    Vec2 size{};
    int order = 0;
    Colour colour;
    /// The width of a sliced sprite's border in local units; 0 keeps the picture's own.
    float border = 0;
    bool additive = false;
    Masking masking = Masking::None;
};

/// A picture in its object's xy plane, visible from both sides.
class SpriteRenderer : public Drawable {
public:
    using Def = SpriteDef;

    explicit SpriteRenderer(const Def& def);

    Sprite sprite;
    Vec2 size;
    Colour colour;
    float border;
    bool additive;
    Masking masking;

    Rect local_area() const;
    void draw(DrawQueue& queue) override;
    Bounds bounds() const override;

protected:
    float border_scale() const;
};

/// Not seen itself: its opaque pixels decide where the masked sprites of its sorting group show.
class SpriteMask : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    void draw(DrawQueue& queue) override;
};

/// A child that shows a sprite.
SpriteRenderer& add_sprite(Object& parent, std::string name, const SpriteDef& def, Vec3 position = {});

}  // namespace engine
