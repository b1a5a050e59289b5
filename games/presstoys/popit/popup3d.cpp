/*
 * Turns touches on the shown board into popped bubbles, and tells the game's selector when enough
 * have been popped. The renderers hold each bubble's state, while the count is shared by all
 * boards and starts again when one is shown.
 */
#include "games/presstoys/popit/popup3d.hpp"

#include "games/common/view.hpp"

namespace games::popit {
namespace {

// Matches the moment in the flipper's clip when the board is edge on, so the bubbles come back
// unseen; change both together.
constexpr float half_a_flip = 0.5f;

void show_popped(Object& bubble, bool popped) {
    bubble.get<MeshRenderer>().set_enabled(!popped);
    bubble.child(0).get<MeshRenderer>().set_enabled(popped);
}

}  // namespace

void popup3d::on_enable() {
    popcounter = 0;
    ResetPops();
}

void popup3d::on_start() {
    show_vibration_setting();
    fit_camera_to_width(rink->bounds().size().x);
    popcounter = 0;
}

void popup3d::on_frame() {
    for (const Touch& touch : input().touches()) {
        if (Object* bubble = touch.began_or_moved() ? pick_tagged(touch.position, "pop3d") : nullptr)
            popit(*bubble);
    }
}

void popup3d::popit(Object& bubble) {
    // A finger dragged over a bubble picks it again on later frames; this keeps it to one pop.
    if (!bubble.get<MeshRenderer>().is_enabled()) return;
    pulse(Haptic::Success);
    show_popped(bubble, true);
    bubble.get<AudioSource>().play();
    bubble_popped.raise(bubble);

    // Counts pops, not bubbles now down: with 36 in all, 10 before a flip and 26 after it complete
    // the shape.
    if (++popcounter != Totalpop) return;
    popcounter = 0;
    selector().Completed();
}

void popup3d::ResetPops() {
    for (Object* bubble : pops->children()) show_popped(*bubble, false);
}

void popup3d::Flipit() {
    object().parent()->get<Animator>().rebind();
    call_after(half_a_flip, &popup3d::ResetPops);
}

ShapeSelector& popup3d::selector() const {
    if (gamenumber == 1) return *NextPopit::instance;
    if (gamenumber == 2) return *NextPopittwo::instance;
    return *NextPopitthree::instance;
}

}  // namespace games::popit
