/*
 * Carries one piece at a time under the first touch: `on_frame` picks it up, moves it along a
 * level plane, and drops it once the touch is over or gone. Gravity is off for the piece from
 * `pick_up` until `drop`.
 */
#include "games/presstoys/pills/touch_pills.hpp"

namespace games::pills {
namespace {

constexpr float hold_volume = 0.25f;
constexpr float drop_sound_delay = 0.1f;

}  // namespace

void TouchPills::RestartButtons() {
    if (!AllButtons) return;
    destroy(AllButtons);
    AllButtons = instantiate(ButtonsPrefab, MainGameObj.get());
}

void TouchPills::on_frame() {
    if (!camera) return;
    if (input().touches().empty() || input().touches().front().is_over()) return drop();
    const Touch& touch = input().touches().front();
    // A touch that began beside the pieces carries nothing, since only `pick_up` sets `toDrag`.
    touch.phase == TouchPhase::Began ? pick_up(touch.position) : carry(touch.position);
}

void TouchPills::pick_up(Vec2 screen_point) {
    const std::optional<RayHit> hit = physics().pick(screen_point);
    if (!hit || std::ranges::count(pill_tags, hit->object->tag) == 0) return;
    GameSoundsource->play_once(holdclip, hold_volume);
    toDrag = hit->object;
    toDrag->get<Body>().uses_gravity = false;
    picked_up.raise(*toDrag);
}

void TouchPills::carry(Vec2 screen_point) {
    // Also ends the carrying when a restart has destroyed the piece.
    if (!toDrag) return;
    const Plane carrying{axis::up, object().position()};
    if (const auto point = carrying.intersect(camera->ray_through(screen_point)))
        toDrag->set_position(*point);
}

void TouchPills::drop() {
    if (!toDrag) return;
    call_after(drop_sound_delay, &TouchPills::Dropsound);
    // Emptying `toDrag` here makes `drop` harmless in the touchless frames that follow.
    std::exchange(toDrag, {})->get<Body>().uses_gravity = true;
}

}  // namespace games::pills
