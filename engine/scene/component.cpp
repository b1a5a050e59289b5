/*
 * Boils several flags down to one live state, and runs the enable and disable hooks only when that
 * state flips.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    refresh_liveness();
}

void Component::create_if_due() {
    if (created_ || held_ || retired_ || !object_->is_active_in_scene()) return;
    // Set before the call, so that an `on_create` that leads back here cannot run twice.
    created_ = true;
    guarded(object_->name, [this] { on_create(); });
}

void Component::refresh_liveness() {
    const bool live = created_ && enabled_ && !retired_ && object_->is_active_in_scene();
    if (live == live_) return;
    live_ = live;
    on_liveness_change();
    guarded(object_->name, [&] { live ? on_enable() : on_disable(); });
}

void Component::retire() {
    if (retired_) return;
    // Set first, so that the refresh switches the component off before `on_destroy`.
    retired_ = true;
    refresh_liveness();
    if (created_) guarded(object_->name, [this] { on_destroy(); });
}

}  // namespace engine
