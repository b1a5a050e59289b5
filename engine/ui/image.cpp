/*
 * Draws a sprite over a rectangle, fitted first and then cut down to the filled fraction, and
 * clips children with the stencil. A clock-like fill leaves the sprite path and builds its own
 * quads; the other fills end in a single sprite.
 */
#include "engine/ui/image.hpp"

#include "engine/render/draw_queue.hpp"

namespace engine {

void Image::draw(DrawQueue& queue) {
    Rect area = rect_->area();
    // Past here both sides of the area are positive, so `Cover` never divides by a zero scale.
    if (colour.a <= 0 || fill <= 0 || area.size().x <= 0 || area.size().y <= 0) return;

    Sprite shown = sprite;
    const Vec2 scales = area.size() / sprite.pixel_size();
    if (fit == Fit::Inside)
        area = Rect::around(area.centre(), sprite.pixel_size() * std::min(scales.x, scales.y));
    // A 100 by 100 picture over 200 by 100 has scales 2 and 1, so its full width and the middle
    // half of its height show.
    if (fit == Fit::Cover)
        shown = sprite.part(Rect::around(Vec2{0.5f}, scales / std::max(scales.x, scales.y)));

    if (fill < 1) {
        if (fill_from == FillFrom::TopClockwise) return draw_sector(queue, shown, area);
        const Vec2 filled = fill_from == FillFrom::Left ? Vec2{fill, 1} : Vec2{1, fill};
        area.max = area.at(filled);
        // A plain picture is cropped by the same fraction, or it would be squeezed. One with a
        // border stays whole, so that its ends keep their shape.
        if (shown.border == Vec2{}) shown = shown.part({{0, 0}, filled});
    }
    const float border_pixels = std::max(shown.border.x, shown.border.y);
    // A border of 12 on a sprite whose own is 24 pixels gives 0.5.
    const float border_scale = border > 0 && border_pixels > 0 ? border / border_pixels : 1;
    queue.add_sprite(shown, area, {colour, colour * bottom_shade, border_scale, additive});
}

void Image::draw_sector(DrawQueue& queue, const Sprite& shown, const Rect& area) const {
    constexpr float slice = 45;  // each ends at a corner or the middle of a side
    const auto corner = [&](Vec2 at) {
        return Corner{transform_point(queue.model(), Vec3(area.at(at), 0)), shown.uv.at(at), colour};
    };
    const auto on_edge = [&](float clockwise) {
        const Vec2 direction = direction_at(90 - clockwise);
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge.
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    queue.begin({shown.texture, additive});
    // A fill of 0.3 is 108 degrees: slices of 45, 45 and 18.
    for (float from = 0; from < fill * 360; from += slice) {
        const Corner to = on_edge(std::min(from + slice, fill * 360));
        // The repeated corner makes the quad a triangle.
        queue.add_quad({corner(Vec2{0.5f}), on_edge(from), to, to});
    }
}

Bounds Image::bounds() const {
    return Bounds{Vec3(rect_->area().min, 0), Vec3(rect_->area().max, 0)}.transformed(object().matrix());
}

ClipChildren::ClipChildren(float corner_radius)
    : corner_radius_(corner_radius), shape_(corner_radius > 0 ? sprites::rounded() : Sprite{}) {}

void ClipChildren::before_children(DrawQueue& queue) {
    draw_stencil(queue, true);
    ++queue.scope().clip_depth;
}

void ClipChildren::after_children(DrawQueue& queue) {
    draw_stencil(queue, false);
}

void ClipChildren::draw_stencil(DrawQueue& queue, bool is_push) const {
    const Stencil stencil{is_push ? Stencil::Use::PushClip : Stencil::Use::PopClip,
                          static_cast<std::uint8_t>(queue.scope().clip_depth)};
    const float border_scale = shape_ ? corner_radius_ / shape_.border.x : 1;
    queue.add_sprite(shape_, object().get<UiRect>().area(),
                     {.border_scale = border_scale, .stencil = stencil});
}

Image& add_image(Object& parent, std::string name, const Layout& layout, const ImageDef& def) {
    return add_rect(parent, std::move(name), layout).add<Image>(def);
}

}  // namespace engine
