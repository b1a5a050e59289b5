#pragma once

#include <compare>

#include "engine/scene/object.hpp"

namespace engine {

class DrawQueue;

enum class SortingLayer { Background, Default, UI };

/// A place among the things that are blended: by layer, then order, then far before near.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;
    int sequence = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// What an object hands down to everything below it as the scene is walked.
struct DrawScope {
    /// Positions are screen pixels, and things are drawn in the order of the tree.
    bool on_screen = false;
    /// Above all that the camera draws.
    bool overlaid = false;
    /// Set when things sort as one, in this place.
    std::optional<Sorting> group;
    /// Sprite masks act only on sprites with the same number.
    int mask_number = 1;
    int clip_depth = 0;
    float opacity = 1;
};

/// A component that takes part in drawing.
class Drawable : public Component {
public:
    SortingLayer sorting_layer = SortingLayer::Default;
    int order = 0;

    /// Before anything of this object is drawn.
    virtual void open(DrawScope&) {}
    virtual void draw(DrawQueue&) {}
    /// After this object's own drawables, and after its children.
    virtual void before_children(DrawQueue&) {}
    virtual void after_children(DrawQueue&) {}

    /// What it covers in the world, or on the screen under a canvas.
    virtual Bounds bounds() const { return {}; }
};

/// Fades its object and everything below it. Opaque meshes are not affected.
class Fade : public Drawable {
public:
    explicit Fade(float initial_opacity = 1) : opacity(initial_opacity) {}

    void open(DrawScope& scope) override { scope.opacity *= opacity; }

    float opacity;
};

/// Makes its object and everything below it sort as one, and keeps its sprite masks to itself.
class SortingGroup : public Drawable {
public:
    explicit SortingGroup(int group_order = 0) { order = group_order; }

    void open(DrawScope& scope) override;
};

/// The union of the live drawables on and below an object.
Bounds drawn_bounds(const Object& object);

}  // namespace engine
