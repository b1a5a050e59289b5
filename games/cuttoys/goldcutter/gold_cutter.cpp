/*
 * Drives the saw's cycle from the markers on its path. At the bottom, "Ready" feeds the bars,
 * re-arms the cutting markers and starts the climb after a delay; on the way up the numbered
 * markers cut the bars; at the top, "goback" sends the saw down. The button sets iscut, which the
 * climb needs but the return ignores.
 */
#include "games/cuttoys/goldcutter/gold_cutter.hpp"

#include "games/cuttoys/goldcutter/gold_cut_manager.hpp"

namespace games::goldcutter {
namespace {

constexpr float rising_speed = 1.5f, return_speed = 3;
// Longer than the 0.45 s that the bars take to feed, so they are at rest when the climb begins.
constexpr float ready_delay = 0.6f;

}  // namespace

void GoldCutter::Reverse() {
    startTime = game_time().now();
    journeyLength = glm::distance(cutterposup->position(), cutterposdown->position());
}

void GoldCutter::on_frame() {
    if (direction == Direction::Rising && iscut)
        object().move_by(axis::up * rising_speed * game_time().delta());
    if (direction == Direction::Returning) {
        // With speed 1 and the ends 4.05 apart, the return takes 4.05 / 3 = 1.35 s, against 2.7 s
        // of holding for the climb.
        const float covered = (game_time().now() - startTime) * speed * return_speed;
        object().set_position(
            blend(cutterposup->position(), cutterposdown->position(), covered / journeyLength));
    }
}

void GoldCutter::on_trigger_enter(Object& other) {
    if (other.name == "cutsound") {
        Cuttingsound->pitch = cutting_pitch;
        bite_began.raise(other);
    } else if (other.name == "triggeroff") {
        // Turned off so that the way down past the bars does not lower the pitch or report a bite.
        for (const Ref<Object>& marker : soundtriggers) marker->set_active(false);
        Cuttingsound->stop();
    } else if (other.name == "triggeron") {
        for (const Ref<Object>& marker : soundtriggers) marker->set_active(true);
        if (iscut) Cuttingsound->play();
    }
}

void GoldCutter::on_trigger_exit(Object& other) {
    if (other.name != "cutsound") return;
    Cuttingsound->pitch = free_pitch;
    bite_ended.raise();
}

void GoldCutterPlate::on_trigger_enter(Object& other) {
    GoldCutManager& manager = *GoldCutManager::instance;
    if (other.name == "Ready") {
        manager.ReadyAnimation();
        manager.ActivateColliders();
        call_after(ready_delay, &GoldCutterPlate::Ready2);
    } else if (other.name == "goback") {
        GoldCutter::instance->Reverse();
        GoldCutter::instance->direction = GoldCutter::Direction::Returning;
    } else if (other.name == "1" || other.name == "2" || other.name == "3") {
        if (other.name == "1") manager.Cutting1();
        if (other.name == "2") manager.Cutting2();
        if (other.name == "3") manager.Cutting3();
        // A marker cuts once per climb; left on, it would cut again as the saw returns.
        // ActivateColliders turns it back on at the bottom.
        other.get<Collider>().set_enabled(false);
    }
}

void GoldMechineControl::on_pointer_down(const PointerEvent&) {
    GoldCutter::instance->iscut = true;
    GoldCutter::instance->Cuttingsound->play();
    StartButton->sprite = press;
}

void GoldMechineControl::on_pointer_up(const PointerEvent&) {
    GoldCutter::instance->iscut = false;
    GoldCutter::instance->Cuttingsound->stop();
    StartButton->sprite = normal;
}

}  // namespace games::goldcutter
