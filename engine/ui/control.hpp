#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

struct PointerEvent {
    int finger = 0;
    Vec2 position{};
    Vec2 press_position{};
    Vec2 delta{};
};

/// A behaviour that takes the touches on its object's `UiRect`, and on whatever blocks them below it.
class Control : public Behaviour {
public:
    /// A control that is not interactable still swallows touches.
    bool interactable = true;

    virtual void on_pointer_down(const PointerEvent&) {}
    /// Also when the touch is cancelled, or a drag of something else takes it over.
    virtual void on_pointer_up(const PointerEvent&) {}
    /// The finger lifted over the control that it went down on.
    virtual void on_click(const PointerEvent&) {}

    /// A drag goes to the nearest control, at or above the pressed one, that takes drags.
    virtual bool takes_drags() const { return false; }
    virtual void on_drag_begin(const PointerEvent&) {}
    virtual void on_drag(const PointerEvent&) {}
    virtual void on_drag_end(const PointerEvent&) {}

    virtual void on_selection_change(bool /*selected*/) {}

protected:
    void on_attach() override { rect().blocks_touches = true; }
    UiRect& rect() const { return object().get<UiRect>(); }
};

/// A control that only passes its touches on, for scene wiring.
class TouchArea : public Control {
public:
    Event<const PointerEvent&> pressed, released, drag_began, dragged, drag_ended;

    void on_pointer_down(const PointerEvent& event) override { pressed.raise(event); }
    void on_pointer_up(const PointerEvent& event) override { released.raise(event); }
    bool takes_drags() const override { return dragged.has_handlers() || drag_ended.has_handlers(); }
    void on_drag_begin(const PointerEvent& event) override { drag_began.raise(event); }
    void on_drag(const PointerEvent& event) override { dragged.raise(event); }
    void on_drag_end(const PointerEvent& event) override { drag_ended.raise(event); }
};

}  // namespace engine
