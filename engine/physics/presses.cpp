/*
 * Turns the pointer's state into press, hold and release calls. What was hit is remembered from
 * press to release, so holding does not depend on where the pointer moves.
 */
#include "engine/physics/presses.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/live_list.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

void Presses::capture() {
    if (ui().is_pointer_over_ui() || !LiveList<Camera>::latest()) return;
    const auto hit = physics().pick(input().pointer());
    // A 3D hit wins; 2D is tried only without one.
    Object* target = hit ? hit->object : physics2d().pick(input().pointer());
    if (!target) return;
    pressed_ = {target};
    const Ref<Object> body = target->get<ColliderBase>().body_object;
    if (body && body != target) pressed_.push_back(body);
}

void Presses::dispatch() {
    const auto tell = [this](void (Behaviour::*callback)()) {
        for (const Ref<Object>& object : pressed_) {
            if (object) for_each_behaviour(*object, [&](Behaviour& behaviour) { (behaviour.*callback)(); });
        }
    };
    if (input().pointer_held() && !input().pointer_pressed()) return tell(&Behaviour::on_hold);
    // Also runs before a new press, so the earlier targets are released first.
    tell(&Behaviour::on_release);
    pressed_.clear();
    if (!input().pointer_pressed()) return;
    capture();
    tell(&Behaviour::on_press);
}

}  // namespace engine
