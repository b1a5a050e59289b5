/*
 * Turns touches into sparkler moves, lighting and blasts. A finger touching down places a
 * sparkler, its first move lights it, and its end puts both out and bursts a random firework
 * there. Sparklers go by a touch's index in the list, while the fingers in play are remembered by
 * id, since an index can change when another finger lifts.
 */
#include "games/presstoys/sparklers/touch_fireworks.hpp"

namespace games::sparklers {
namespace {

Vec3 world_point(std::size_t touch) {
    return main_camera().screen_to_world(input().touches()[touch].position, 0);
}

void place(Object& sparkler, std::size_t touch) {
    sparkler.set_position({Vec2(world_point(touch)), sparkler.position().z});
}

// Leading calls this for each move, so an unchanged state returns early and the sparks and crackle
// are not restarted.
void set_burning(Particles& sparks, bool burning) {
    auto& crackle = sparks.object().get<AudioSource>();
    if (crackle.is_enabled() == burning) return;
    crackle.set_enabled(burning);
    burning ? sparks.play() : sparks.stop();
}

}  // namespace

void TouchFireworks::on_frame() {
    // Being over the interface blocks starts and moves but not endings, so a finger that slides
    // onto a button still gets its blast.
    const bool is_over_ui = ui().is_pointer_over_element();
    for (std::size_t i = 0; i < input().touches().size(); ++i) {
        const Touch& touch = input().touches()[i];
        if (touch.is_over()) {
            // However and wherever it ends, or a sparkler would burn on with no finger on it.
            if (playing_fingers_.erase(touch.finger) > 0) release(i);
        } else if (touch.began_or_moved() && !is_over_ui) {
            playing_fingers_.insert(touch.finger);
            touch.phase == TouchPhase::Began ? begin(i) : lead(i);
        }
    }
}

void TouchFireworks::begin(std::size_t touch) {
    if (!physics().pick(input().touches()[touch].position)) return;
    place(*MovingPts, 0);
    // Touch 0 surely exists here, as this one is at index 1.
    if (touch == 1) place(*MovingPts2, 1);
    picked_up.raise(touch == 1 ? *MovingPts2 : *MovingPts);
}

void TouchFireworks::lead(std::size_t touch) {
    set_burning(*myParticleSys, true);
    place(*MovingPts, 0);
    if (touch != 1) return;
    set_burning(*myParticleSys2, true);
    place(*MovingPts2, 1);
}

void TouchFireworks::release(std::size_t touch) {
    set_burning(*myParticleSys, false);
    set_burning(*myParticleSys2, false);
    // Sets randomnumber, so it must come before the template is looked up.
    Choserandom();
    instantiate(blastpts[static_cast<std::size_t>(randomnumber)], world_point(touch), no_rotation,
                mainFW.get());
}

}  // namespace games::sparklers
