/*
 * Turns touches into calls on controls. `dispatch` finds the frontmost object under each finger,
 * then steps that finger's gesture through press, move and release. The gesture remembers which
 * control was pressed and which takes drags, so later events reach those two wherever the finger
 * has gone. Objects are searched canvas by canvas from the front, and the control is the nearest
 * one at or above the object found.
 */
#include "engine/ui/ui.hpp"

#include "engine/scene/live_list.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

constexpr float drag_threshold = 24;  // screen pixels

/// What a search of the UI stops at.
enum class Hits { TouchBlockers, Elements };

bool is_hit(const Object& object, Hits hits) {
    const auto shows = [](const auto* drawn) { return drawn && drawn->is_enabled(); };
    return object.get<UiRect>().blocks_touches ||
           (hits == Hits::Elements && (shows(object.try_get<Image>()) || shows(object.try_get<Text>())));
}

bool is_passed_over(const Object& object, Hits hits) {
    const UiRect* rect = object.try_get<UiRect>();
    return hits == Hits::Elements && rect && rect->lets_touches_through;
}

// Children come before their parent, and the last child first. A child may stick out of its parent
// and still be hit, unless the parent has `ClipChildren`. A nested canvas is skipped because it
// gets its own turn in `canvases_front_first`.
Object* frontmost_at(Object& object, Vec2 point, Hits hits) {
    const UiRect* rect = object.try_get<UiRect>();
    const bool is_inside = rect && rect->contains(point);
    if (!is_inside && object.try_get<ClipChildren>()) return nullptr;
    for (int i = object.child_count() - 1; i >= 0; --i) {
        Object& child = object.child(i);
        if (!child.is_active() || child.try_get<Canvas>() || is_passed_over(child, hits)) continue;
        if (Object* hit = frontmost_at(child, point, hits)) return hit;
    }
    return is_inside && is_hit(object, hits) ? &object : nullptr;
}

std::vector<Canvas*> canvases_front_first() {
    std::vector<Canvas*> canvases = LiveList<Canvas>::all();
    // True sorts above false, so an overlaid canvas of order 0 is ahead of a scenery canvas of
    // order 9; equal orders fall to the higher serial.
    std::ranges::sort(canvases, std::greater{}, [](const Canvas* canvas) {
        return std::tuple{canvas->overlaid, canvas->order, canvas->serial()};
    });
    return canvases;
}

// A control that is not interactable is still returned, so it holds the press instead of letting
// it climb to a control above. A null object gives null.
Control* nearest_control(Object* object, bool must_take_drags) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (control && control->is_live() && (!must_take_drags || control->takes_drags())) return control;
        }
    }
    return nullptr;
}

void tell(const Ref<Control>& control, void (Control::*callback)(const PointerEvent&), PointerEvent event) {
    if (!control || !control->is_live()) return;
    // A press that began is always ended, even if the control has since been switched off.
    if (!control->interactable && callback != &Control::on_pointer_up) return;
    guarded(control->object().name, [&] { ((*control).*callback)(event); });
}

}  // namespace

Object* Ui::object_at(Vec2 screen_point) const {
    for (const Canvas* canvas : canvases_front_first()) {
        if (Object* hit = frontmost_at(canvas->object(), screen_point, Hits::TouchBlockers)) return hit;
    }
    return nullptr;
}

// A canvas that is not overlaid is scenery among the sprites, such as a backdrop: only what blocks
// touches on it belongs to the interface.
Object* Ui::element_at(Vec2 screen_point) const {
    for (const Canvas* canvas : canvases_front_first()) {
        const Hits hits = canvas->overlaid ? Hits::Elements : Hits::TouchBlockers;
        if (Object* hit = frontmost_at(canvas->object(), screen_point, hits)) return hit;
    }
    return nullptr;
}

bool Ui::is_pointer_over_element() const {
    return !input().touches().empty() && element_at(input().pointer());
}

bool Ui::is_pointer_over_ui() const {
    return !input().touches().empty() && is_finger_over_ui(input().touches().front().finger);
}

// Answers from what `dispatch` last stored, not from a new search, and is false for a finger with
// no gesture.
bool Ui::is_finger_over_ui(int finger) const {
    const auto gesture = gestures_.find(finger);
    return gesture != gestures_.end() && gesture->second.is_over_ui;
}

void Ui::select(Control* control) {
    if (selected_.get() == control) return;
    if (selected_) selected_->on_selection_change(false);
    selected_ = control;
    if (control) control->on_selection_change(true);
}

void Ui::dispatch() {
    for (Canvas* canvas : LiveList<Canvas>::all()) canvas->fit_to_screen();
    for (auto& [finger, gesture] : gestures_) {
        // With no hit the press ends without a click. A gesture already released holds no
        // controls, so nobody is told twice.
        if (!input().find_touch(finger)) release(gesture, nullptr);
    }
    std::erase_if(gestures_, [](const auto& entry) { return !input().find_touch(entry.first); });

    for (const Touch& touch : std::vector(input().touches())) {
        if (!input().find_touch(touch.finger)) continue;  // a handler has dropped the touches
        Gesture& gesture = gestures_[touch.finger];
        Object* hit = object_at(touch.position);
        // A finger number can come back before its old entry is erased, so a new touch starts from
        // a blank gesture.
        if (touch.phase == TouchPhase::Began) gesture = {.event = {touch.finger, {}, touch.position}};
        gesture.event.position = touch.position;
        gesture.event.delta = touch.delta;
        gesture.is_over_ui = hit != nullptr;

        if (touch.phase == TouchPhase::Began) press(gesture, hit);
        if (touch.delta != Vec2{}) move(gesture);
        if (touch.is_over()) release(gesture, touch.phase == TouchPhase::Ended ? hit : nullptr);
    }
}

void Ui::press(Gesture& gesture, Object* hit) {
    Control* control = nearest_control(hit, false);
    // For a button inside a scroll view these two differ: the button is pressed, the view is
    // dragged.
    gesture.pressed = control;
    gesture.dragged = nearest_control(hit, true);
    select(control && control->interactable ? control : nullptr);
    tell(gesture.pressed, &Control::on_pointer_down, gesture.event);
}

void Ui::move(Gesture& gesture) {
    if (!gesture.dragged) return;
    if (!gesture.is_dragging) {
        // Measured from the press, not from the last step: 10 and then 15 pixels the same way
        // start a drag, and it stays one if the finger returns.
        if (glm::distance(gesture.event.position, gesture.event.press_position) < drag_threshold) return;
        gesture.is_dragging = true;
        // The pressed control is let go and forgotten, so a scroll that began on a button does not
        // click it.
        if (gesture.pressed != gesture.dragged) {
            tell(std::exchange(gesture.pressed, {}), &Control::on_pointer_up, gesture.event);
        }
        tell(gesture.dragged, &Control::on_drag_begin, gesture.event);
    }
    tell(gesture.dragged, &Control::on_drag, gesture.event);
}

void Ui::release(Gesture& gesture, Object* hit) {
    // Emptied before any callback runs, so a second release finds nothing to tell.
    const Ref<Control> pressed = std::exchange(gesture.pressed, {});
    const Ref<Control> dragged = std::exchange(gesture.dragged, {});
    tell(pressed, &Control::on_pointer_up, gesture.event);
    if (gesture.is_dragging) return tell(dragged, &Control::on_drag_end, gesture.event);
    // Compared by control, so lifting on a button's label still counts as lifting on the button.
    if (pressed.get() == nearest_control(hit, false)) tell(pressed, &Control::on_click, gesture.event);
}

}  // namespace engine
