/*
 * Turns touches into a springy squash: pointer events only count fingers, and each late frame
 * steps the scale towards its target.
 */
#include "engine/ui/button.hpp"

namespace engine {

Button::Button(Action handler) {
    if (handler) clicked.subscribe(std::move(handler));
}

void Button::on_late_frame() {
    fade_->opacity = interactable ? 1 : disabled_opacity;
    const float target = fingers_ > 0 ? pressed_scale : 1;
    if (squash_ == target) return;

    // A slightly springy approach, on real time so that it also works in a paused game.
    constexpr float stiffness = 0.3f, damping = 0.62f, rest = 1e-3f;
    // From rest, a press gives a first speed of (0.92 - 1) * 0.3 * 0.62, about -0.015.
    squash_speed_ = (squash_speed_ + (target - squash_) * stiffness) * damping;
    const bool has_settled = std::abs(target - squash_) < rest && std::abs(squash_speed_) < rest;
    set_squash(has_settled ? target : squash_ + squash_speed_);
}

void Button::on_disable() {
    fingers_ = 0;
    squash_speed_ = 0;
    set_squash(1);
}

void Button::set_squash(float squash) {
    // Scaling by the ratio keeps whatever scale others gave the object.
    if (squash != squash_) object().set_local_scale(object().local_scale() * (squash / squash_));
    squash_ = squash;
}

Toggle::Toggle(Object& mark, bool is_on) : mark_(mark), is_on_(is_on) {
    mark.set_active(is_on);
}

void Toggle::set_on(bool on) {
    if (on == is_on_) return;
    is_on_ = on;
    mark_->set_active(on);
    changed.raise(on);
}

void Toggle::on_click(const PointerEvent& event) {
    // Flipped first, so that handlers of `clicked` see the new state.
    set_on(!is_on_);
    Button::on_click(event);
}

}  // namespace engine
