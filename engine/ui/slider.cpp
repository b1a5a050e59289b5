#include "engine/ui/slider.hpp"

namespace engine {

void Slider::on_attach() {
    Control::on_attach();
    // The handle stands out past the track at its ends and its sides, and all that shows of it is the
    // slider's: the search for what a finger pressed reaches the track through it.
    if (def_.handle) def_.handle->blocks_touches = true;
}

void Slider::set_value(float value) {
    value = std::max(def_.min, std::min(def_.whole_numbers ? std::nearbyint(value) : value, def_.max));
    const bool is_change = std::exchange(def_.value, value) != value;
    show_value();
    if (is_change) changed.raise(value);
}

void Slider::set_range(float min, float max) {
    def_.min = min;
    def_.max = max;
    set_value(def_.value);
}

void Slider::on_drag(const PointerEvent& event) {
    const int along = def_.vertical ? 1 : 0;
    const Rect track = rect().area();
    const float finger = object().to_local(Vec3(event.position, 0))[along];
    set_value(blend(def_.min, def_.max, fraction_between(track.min[along], track.max[along], finger)));
}

void Slider::show_value() {
    const float t = fraction_between(def_.min, def_.max, def_.value);
    if (def_.fill) def_.fill->set_anchor({{0, 0}, def_.vertical ? Vec2{1, t} : Vec2{t, 1}});
    if (def_.handle) def_.handle->set_anchor(anchor::at(def_.vertical ? Vec2{0.5f, t} : Vec2{t, 0.5f}));
}

}  // namespace engine
