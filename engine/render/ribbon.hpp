#pragma once

#include <deque>

#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

struct RibbonStyle {
    float width = 0.1f;
    float end_width = width;
    Colour colour;
    Colour end_colour = colour;
    bool additive = false;
    int order = 0;
};

/// A smooth-edged band through points of the world, always facing the camera.
class Ribbon : public Drawable {
public:
    using Def = RibbonStyle;

    explicit Ribbon(const Def& def) : style(def) { order = def.order; }

    RibbonStyle style;
    std::vector<Vec3> points;

    void draw(DrawQueue& queue) override;

private:
    Sprite profile_ = sprites::disc();
};

/// A ribbon behind its moving object. It starts afresh whenever the object is switched on.
class Trail : public Behaviour {
public:
    Trail(float seconds, const RibbonStyle& style) : seconds_(seconds), style_(style) {}

    /// While false, the ribbon fades away and nothing is added.
    bool emitting = true;

    void clear();
    void on_late_frame() override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    void on_create() override { ribbon_ = object().add<Ribbon>(style_); }
    void on_disable() override { clear(); }

    float seconds_;
    RibbonStyle style_;
    Ref<Ribbon> ribbon_;
    std::deque<Mark> marks_;
};

}  // namespace engine
