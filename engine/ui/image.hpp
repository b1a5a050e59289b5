#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

enum class Fit {
    Stretch,
    Inside,  ///< Keeps its shape, and all of it shows.
    Cover,   ///< Keeps its shape, and is cropped to fill the rectangle.
};

enum class FillFrom { Left, Bottom, TopClockwise };

struct ImageDef {
    Sprite sprite;
    Colour colour;
    /// Multiplies `colour` along the bottom edge, for a gradient.
    Colour bottom_shade;
    Fit fit = Fit::Stretch;
    /// The width of a sliced sprite's border: the corner radius of `sprites::rounded()`.
    /// 0 keeps the picture's own.
    float border = 0;
    /// The fraction that shows.
    float fill = 1;
    FillFrom fill_from = FillFrom::Left;
    bool additive = false;
};

/// A picture over its object's `UiRect`.
class Image : public Drawable, public ImageDef {
public:
    using Def = ImageDef;

    explicit Image(const Def& def = {}) : Def(def) {}

    void draw(DrawQueue& queue) override;
    Bounds bounds() const override;

private:
    void on_attach() override { rect_ = object().get<UiRect>(); }
    void draw_sector(DrawQueue& queue, const Sprite& shown, const Rect& area) const;

    Ref<UiRect> rect_;
};

/// Clips the object's children to its `UiRect`, also when that is turned. Up to seven may nest.
class ClipChildren : public Drawable {
public:
    explicit ClipChildren(float corner_radius = 0);

    void before_children(DrawQueue& queue) override;
    void after_children(DrawQueue& queue) override;

private:
    void draw_stencil(DrawQueue& queue, bool is_push) const;

    float corner_radius_;
    Sprite shape_;
};

Image& add_image(Object& parent, std::string name, const Layout& layout, const ImageDef& def);

}  // namespace engine
