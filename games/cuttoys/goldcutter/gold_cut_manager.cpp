/*
 * Swaps bars for slices and follows the slices to their end. cut replaces a bar and raises
 * slice_cut with the new slice, which sounds on its first landing and is destroyed when it touches
 * the catcher.
 */
#include "games/cuttoys/goldcutter/gold_cut_manager.hpp"

namespace games::goldcutter {
namespace {

constexpr float landing_volume = 0.65f;

}  // namespace

void GoldCutManager::ReadyAnimation() {
    for (const Ref<Object>& bar : {Gold1, Gold2, Gold3}) bar->get<Animator>().set_enabled(true);
    bars_fed.raise();
}

void GoldCutManager::ActivateColliders() {
    for (const Ref<Object>& marker : triggers) marker->get<Collider>().set_enabled(true);
}

void GoldCutManager::cut(Ref<Object>& bar, const Object& bar_place, const Object& slice_place) {
    bar->set_active(false);
    destroy(bar);
    // bar refers to the manager's own Gold1, Gold2 or Gold3, so the next feed moves the new bar.
    bar = instantiate(slicenormalprefab, bar_place.position(), bar_place.rotation(), &object());
    slice_cut.raise(instantiate(slicefallprefab, slice_place.position(), slice_place.rotation(), &object()));
}

void GoldCutManager::PlayGoldFallingSound() {
    auto& source = object().get<AudioSource>();
    if (!source.is_playing()) source.play_once(gold, landing_volume);
}

void fallingsound::on_contact(const Contact& contact) {
    if (contact.other.name != "dd") return;
    // Renaming marks the slice as heard, so its later bounces stay silent.
    contact.other.name = "done";
    GoldCutManager::instance->PlayGoldFallingSound();
}

void GoldDestroyer::on_contact(const Contact& contact) {
    if (contact.other.tag != "cutted") return;
    caught.raise(contact.other.position());
    // The piece touched is a child of the slice, so its parent has to go.
    destroy(contact.other.parent());
}

}  // namespace games::goldcutter
