/*
 * Each frame turns a lone finger into TouchDown, TouchDrag and TouchUp calls on one held
 * component, kept in elementClicked until the lift, a clear or a change in the number of touches.
 */
#include "games/gridpuzzles/match3/touch_system.hpp"

namespace games::match3 {

ITouchable* TouchSystem::held() const {
    return dynamic_cast<ITouchable*>(elementClicked.get());
}

void TouchSystem::ClearElementClicked() {
    if (TouchSystem* system = instance()) system->elementClicked = nullptr;
}

void TouchSystem::ClearElementClicked(ITouchable* other) {
    if (TouchSystem* system = instance(); system && other && system->held() == other) ClearElementClicked();
}

void TouchSystem::on_frame() {
    // Returns before the touch count is checked, so whatever is held stays held while cancel is
    // set.
    if (cancel) return;
    if (input().touches().size() != 1) {
        elementClicked = nullptr;
        return;
    }
    const Touch& touch = input().touches().front();
    touchPosition = Vec3(main_camera().screen_to_plane(touch.position), 0);
    Object* hit = physics2d().overlap_point(Vec2(touchPosition));

    if (ITouchable* holding = held()) {
        if (touch.phase == TouchPhase::Ended) {
            holding->TouchUp();
            elementClicked = nullptr;
        } else if (touch.phase == TouchPhase::Moved) {
            holding->TouchDrag();
        }
        return;
    }
    if (touch.phase != TouchPhase::Began || !hit) return;
    for (const auto& component : hit->components()) {
        if (auto* touchable = dynamic_cast<ITouchable*>(component.get())) {
            // Set before TouchDown, so that a handler which clears the hold is not overruled
            // afterwards.
            elementClicked = dynamic_cast<Component*>(touchable);
            touchable->TouchDown();
            return;
        }
    }
}

}  // namespace games::match3
