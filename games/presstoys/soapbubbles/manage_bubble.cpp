/*
 * Handles touches on the floaters: each one asks physics what lies under a moving or new touch and
 * pops if the answer is itself, using the sound and burst held by the one manager, which must have
 * started first.
 */
#include "games/presstoys/soapbubbles/manage_bubble.hpp"

#include "games/common/view.hpp"

namespace games::soapbubbles {

void ManageBubble::on_start() {
    instance = this;
    fit_camera_to_width(Adjuster->bounds().size().x);
}

void ScriptBubble::on_start() {
    BubbleCollier = object().get<Collider2D>();
    startscale = object().local_scale();
}

void ScriptBubble::on_frame() {
    // Computed from the starting scale and not the current one, so the pulse stays within a tenth
    // either way and never builds up.
    object().set_local_scale(startscale + startscale / 10.0f * std::sin(game_time().now() * AnimationSpeed));
    for (const Touch& touch : input().touches()) {
        if (!touch.began_or_moved()) continue;
        const Vec3 point = main_camera().screen_to_world(touch.position, 0);
        if (physics2d().overlap_point(Vec2(point)) == &BubbleCollier->object()) pop(point);
    }
}

void ScriptBubble::pop(Vec3 point) {
    BubbleCollier->set_enabled(false);
    ManageBubble::instance->Bsound->play();
    instantiate(ManageBubble::instance->pts, point, no_rotation, &game_root());
    // Must come before the restart, as listeners read the position of the burst.
    popped.raise();
    restart_below();
    BubbleCollier->set_enabled(true);
}

void ScriptBubble::restart_below() {
    object().set_position({rng().between(-restart_reach, restart_reach), restart_height, 0});
}

}  // namespace games::soapbubbles
