/*
 * Places a sprite as a flat rectangle around its object's origin and queues it, with a stencil
 * where masking is involved. Size, pivot and border are resolved on each call, so changed fields
 * take effect at the next draw. A mask shares that geometry but writes the stencil that masked
 * sprites test, matched by the mask number of the queue's scope.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

constexpr float pixels_per_unit = 100;

}  // namespace

SpriteRenderer::SpriteRenderer(const Def& def)
    : sprite(def.sprite),
      size(def.size),
      colour(def.colour),
      border(def.border),
      additive(def.additive),
      masking(def.masking) {
    order = def.order;
}

Rect SpriteRenderer::local_area() const {
    const Vec2 natural = sprite.pixel_size() / pixels_per_unit;
    Vec2 extent = size;
    // The width must be settled before the height, which may follow from it. A picture of 200x100
    // pixels with size {0, 3} becomes 6 by 3; with {0, 0} it becomes 2 by 1.
    if (size.x == 0) extent.x = size.y == 0 ? natural.x : natural.x * size.y / natural.y;
    if (size.y == 0) extent.y = natural.y * extent.x / natural.x;
    return {-sprite.pivot * extent, (1.0f - sprite.pivot) * extent};
}

float SpriteRenderer::border_scale() const {
    // Local units per pixel, set by the larger margin: a border of 0.32 over 64 pixels gives
    // 0.005.
    const float pixels = std::max(sprite.border.x, sprite.border.y);
    return border > 0 && pixels > 0 ? border / pixels : 1 / pixels_per_unit;
}

void SpriteRenderer::draw(DrawQueue& queue) {
    Stencil stencil;
    if (masking != Masking::None) {
        stencil = {masking == Masking::InsideMask ? Stencil::Use::InsideMask : Stencil::Use::OutsideMask,
                   static_cast<std::uint8_t>(queue.scope().mask_number)};
    }
    queue.add_sprite(sprite, local_area(), {colour, colour, border_scale(), additive, stencil});
}

Bounds SpriteRenderer::bounds() const {
    const Rect area = local_area();
    return Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.transformed(object().matrix());
}

void SpriteMask::draw(DrawQueue& queue) {
    const Stencil stencil{Stencil::Use::WriteMask, static_cast<std::uint8_t>(queue.scope().mask_number)};
    queue.add_sprite(sprite, local_area(), {.border_scale = border_scale(), .stencil = stencil});
}

SpriteRenderer& add_sprite(Object& parent, std::string name, const SpriteDef& def, Vec3 position) {
    return parent.add_child(std::move(name), position).add<SpriteRenderer>(def);
}

}  // namespace engine
