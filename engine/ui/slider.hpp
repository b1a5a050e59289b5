#pragma once

#include "engine/ui/control.hpp"

namespace engine {

struct SliderDef {
    float min = 0;
    float max = 1;
    float value = 0;
    bool whole_numbers = false;
    bool vertical = false;
    /// Optional children: one that is stretched up to the value, and one that is pinned at it.
    Ref<UiRect> fill;
    Ref<UiRect> handle;
};

class Slider : public Control {
public:
    using Def = SliderDef;

    explicit Slider(const Def& def) : def_(def) {}

    /// Also when code sets the value, but only when it really changes.
    Event<float> changed;

    float value() const { return def_.value; }
    float min() const { return def_.min; }
    float max() const { return def_.max; }
    /// Clamped to the range.
    void set_value(float value);
    void set_range(float min, float max);

    void on_pointer_down(const PointerEvent& event) override { on_drag(event); }
    bool takes_drags() const override { return true; }
    void on_drag(const PointerEvent& event) override;

private:
    void on_attach() override;
    void on_create() override { show_value(); }
    void show_value();

    Def def_;
};

}  // namespace engine
