/*
 * Runs the round: a held finger moves the agent's goal, meeting a crop starts its fall and a timer
 * that removes it, and once no tagged crop is found the next field is laid.
 */
#include "games/cuttoys/harvester/mechine_script.hpp"

namespace games::harvester {

void MechineScript::on_start() {
    lay_out_field();
}

void MechineScript::lay_out_field() {
    // The cleared field goes, whether or not an interstitial was let through.
    if (field_) destroy(field_);
    field_ = instantiate(rng().pick(Corps), Corpspos, no_rotation, object().parent());
    field_laid.raise(*field_);
}

void MechineScript::on_frame() {
    // Harvested crops are only switched off, and the search passes over those.
    if (!find_tagged("crop")) {
        field_cleared.raise();
        myintfunc();
        lay_out_field();
    }
    if (input().pointer_held() && !IsPointerOverUIObject()) {
        const auto hit = physics().pick(input().pointer(), {.layers = steerable, .max_distance = 100});
        if (hit) agent->set_destination(hit->point);
    }
    if (input().pointer_released()) agent->stop();
    // Undoes the stop made when the finger was last lifted.
    if (input().pointer_pressed() && !IsPointerOverUIObject()) {
        agent->resume();
        agent->set_enabled(true);
    }
}

void MechineScript::on_trigger_enter(Object& other) {
    if (other.tag != "crop") return;
    harvestingSound->pitch = pitch_in_crop;
    Harvestedparticle->play();
    if (auto* animator = other.try_get<Animator>()) {
        animator->rebind();
        animator->set_enabled(true);
    }
    inside_.emplace_back(other);
    start(ObjectHarvested(other));
    crop_reached.raise(other);
}

void MechineScript::on_trigger_exit(Object& other) {
    if (other.tag == "crop") leave_crop(other);
}

void MechineScript::leave_crop(const Object& crop) {
    // Reached from the exit and from the timer, whichever comes first; the later call finds
    // nothing to erase. Crops destroyed with their field are dropped as well.
    std::erase_if(inside_, [&crop](const Ref<Object>& in) { return !in || &*in == &crop; });
    // The sound drops only once the machine is out of the crop altogether.
    if (inside_.empty()) harvestingSound->pitch = 1;
}

Routine MechineScript::ObjectHarvested(Ref<Object> obj) {
    co_await seconds(harvest_seconds);
    // The field may have been destroyed during the wait.
    if (!obj) co_return;
    obj->set_active(false);
    leave_crop(*obj);
}

}  // namespace games::harvester
