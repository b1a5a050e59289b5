/*
 * Runs the chopping game from tap to result. A tap moves the axe over what was hit and starts the
 * swing; from there, either the blade's trigger reports a log, which scores and brings the halves
 * and later a new log, or the delayed miss check leaves a mark. Iscutsound links the two outcomes
 * and is cleared when the swing ends.
 */
#include "games/cuttoys/axe/axe_controller.hpp"

namespace games::axe {
namespace {

constexpr float miss_delay = 0.3f, swing_seconds = 0.5f, next_log_delay = 0.6f;

}  // namespace

void AxeController::on_start() {
    instance = this;
    PlaceLogOnRandomPos();
}

void AxeController::PlaceLogOnRandomPos() {
    const Object& place = *rng().pick(Randomplaces);
    instantiate(logPrefab, place.position(), place.rotation(), &game_root());
}

void AxeController::on_frame() {
    // A finger that stays down starts another swing as soon as Isanimating is cleared.
    if (Isanimating || input().touches().empty() || IsPointerOverUIObject()) return;
    const auto hit = physics().pick(input().touches().front().position, {.layers = tappable});
    if (!hit) return;
    Hittransform = hit->object;
    const Vec3 from = Axe->position(), target = Hittransform->position();
    Axe->set_position({target.x, from.y, target.z});
    PlayAxeAnimation();
    // Raised after the jump, with the old place, so that listeners can show the way between.
    swung.raise(from);
}

void AxeController::PlayAxeAnimation() {
    Isanimating = true;
    AxeAnimation->set_enabled(true);
    AxeAnimation->rebind();
    // The miss check has to come after the blade can have met a log and before Axestopped() clears
    // Iscutsound at 0.5 s.
    call_after(miss_delay, &AxeController::PlayMissSound);
    call_after(swing_seconds, &AxeController::Axestopped);
}

void AxeController::PlaceCuttedlog(const Object& t) {
    ScoreText->set_number(++Scoreint);
    PlaySoundClip(rng().pick(AxeCuttingClips));
    instantiate(Cuttedlog, t.position(), t.rotation(), &game_root());
    call_after(next_log_delay, &AxeController::PlaceLogOnRandomPos);
    split.raise(t.position());
}

void AxeController::PlayMissSound() {
    if (Iscutsound) return;
    PlaySoundClip(AxeMissClip);
    if (!Hittransform) return;
    const Vec3 mark{Hittransform->position().x, ground_height, Hittransform->position().z};
    instantiate(hitgroundPrefab, mark, Hittransform->rotation(), &game_root());
    missed.raise(mark);
}

void AxeDetector::on_trigger_enter(Object& other) {
    if (other.tag != "Stump") return;
    destroy(other);
    AxeController::instance->PlaceCuttedlog(other);
    // Keeps the miss check of this same swing quiet.
    AxeController::instance->Iscutsound = true;
}

}  // namespace games::axe
