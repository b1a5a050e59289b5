#pragma once

#include <map>

#include "engine/input/input.hpp"
#include "engine/ui/control.hpp"

namespace engine {

/// Hands the touches to the controls.
class Ui : public Service<Ui> {
public:
    /// The frontmost object at a screen point that blocks touches.
    Object* object_at(Vec2 screen_point) const;
    /// These are true also in the frame of the lift, even if the click has hidden the control.
    bool is_pointer_over_ui() const;
    bool is_finger_over_ui(int finger) const;

    /// The frontmost element of the interface at a screen point: whatever blocks touches, and any
    /// picture or text on an overlaid canvas, such as a counter, that takes no touches of its own.
    Object* element_at(Vec2 screen_point) const;
    /// Whether the pointer is over any element of the interface, and not only over a control.
    bool is_pointer_over_element() const;

    /// The control that was pressed last; empty once a press lands elsewhere.
    Control* selected() const { return selected_ && selected_->is_live() ? selected_.get() : nullptr; }
    void select(Control* control);

    void dispatch();

private:
    struct Gesture {
        PointerEvent event;
        Ref<Control> pressed;
        Ref<Control> dragged;
        bool is_dragging = false;
        bool is_over_ui = false;
    };

    void press(Gesture& gesture, Object* hit);
    void move(Gesture& gesture);
    void release(Gesture& gesture, Object* hit);

    std::map<int, Gesture> gestures_;
    Ref<Control> selected_;
};

inline Ui& ui() {
    return Ui::current();
}

}  // namespace engine
