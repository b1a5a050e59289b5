#pragma once

#include "engine/render/drawable.hpp"

namespace engine {

/// The part of its parent that a rectangle is tied to, in fractions. A point pins it; a range
/// stretches it.
namespace anchor {
inline const Rect centre{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline const Rect top{{0.5f, 1}, {0.5f, 1}};
inline const Rect bottom{{0.5f, 0}, {0.5f, 0}};
inline const Rect left{{0, 0.5f}, {0, 0.5f}};
inline const Rect right{{1, 0.5f}, {1, 0.5f}};
inline const Rect top_left{{0, 1}, {0, 1}};
inline const Rect top_right{{1, 1}, {1, 1}};
inline const Rect bottom_left{{0, 0}, {0, 0}};
inline const Rect bottom_right{{1, 0}, {1, 0}};
inline const Rect fill{{0, 0}, {1, 1}};
inline const Rect along_top{{0, 1}, {1, 1}};
inline const Rect along_bottom{{0, 0}, {1, 0}};
inline Rect at(Vec2 fraction) {
    return {fraction, fraction};
}
}  // namespace anchor

struct Layout {
    Rect anchor = anchor::centre;
    /// From the anchor to the pivot. This is the object's local position.
    Vec2 at{};
    /// On top of what the anchor stretches it to.
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};

    /// All of the parent, less a margin.
    static Layout fill(float margin = 0) { return {.anchor = anchor::fill, .size = Vec2{-2 * margin}}; }
};

/// Gives an object a rectangle that follows its parent's.
class UiRect : public Component {
public:
    using Def = Layout;

    explicit UiRect(const Def& def) : layout_(def) {}

    /// Touches on it count as over the UI, and reach nothing beneath. Controls set this.
    bool blocks_touches = false;
    /// It and all below it are no elements of the interface for `Ui::element_at`, though they show: a
    /// passing hint that invites the very touch it lies under.
    bool lets_touches_through = false;

    Vec2 size() const { return size_; }
    Vec2 pivot() const { return layout_.pivot; }
    /// In the object's own space, where the pivot is the origin.
    Rect area() const { return {-layout_.pivot * size_, (1.0f - layout_.pivot) * size_}; }
    Rect screen_area() const;
    bool contains(Vec2 screen_point) const;

    /// As `Layout::size`.
    void set_size(Vec2 size);
    /// The object stays where it is, so the rectangle shifts.
    void set_pivot(Vec2 pivot);
    void set_anchor(const Rect& anchor);

private:
    void on_attach() override;
    void on_reparent() override { refresh(); }
    void refresh();

    Layout layout_;
    Vec2 size_{};
};

/// A child with a rectangle.
Object& add_rect(Object& parent, std::string name, const Layout& layout);

struct CanvasDef {
    /// Canvases with a higher order are in front.
    int order = 0;
    /// False sorts it by `order` among the camera's sprites, behind every solid mesh.
    bool overlaid = true;
};

/// The root of a piece of UI. Its rectangle is the screen, whatever its parents' poses.
class Canvas : public Drawable {
public:
    using Def = CanvasDef;

    explicit Canvas(const Def& def = {}) : overlaid(def.overlaid) { order = def.order; }

    bool overlaid;

    void open(DrawScope& scope) override;
    void fit_to_screen();

private:
    void on_attach() override;
    void on_enable() override;
    void on_disable() override;
};

Object& add_canvas(Object& parent, std::string name, const CanvasDef& def = {});

}  // namespace engine
