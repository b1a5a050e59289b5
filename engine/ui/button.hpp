#pragma once

#include "engine/ui/control.hpp"

namespace engine {

/// Squashes while it is pressed, and fades while it is not interactable.
class Button : public Control {
public:
    explicit Button(Action handler = {});

    Event<> clicked;
    /// Its size while pressed. 1 leaves the object's scale to others.
    float pressed_scale = 0.92f;
    float disabled_opacity = 0.45f;

    void on_pointer_down(const PointerEvent&) override { ++fingers_; }
    void on_pointer_up(const PointerEvent&) override { fingers_ = std::max(fingers_ - 1, 0); }
    void on_click(const PointerEvent&) override { clicked.raise(); }
    void on_late_frame() override;

private:
    void on_create() override { fade_ = object().add<Fade>(); }
    void on_disable() override;
    void set_squash(float squash);

    Ref<Fade> fade_;
    int fingers_ = 0;
    float squash_ = 1;
    float squash_speed_ = 0;
};

/// A button that stays on or off, and shows `mark` while it is on.
class Toggle : public Button {
public:
    explicit Toggle(Object& mark, bool is_on = false);

    Event<bool> changed;

    bool is_on() const { return is_on_; }
    void set_on(bool on);
    void on_click(const PointerEvent& event) override;

private:
    Ref<Object> mark_;
    bool is_on_;
};

}  // namespace engine
