/*
 * Implements the helpers that games share: the delayed interstitial, haptics that obey the stored
 * setting, picking by tag, and showing one object out of several.
 */
#include "games/common/game.hpp"

namespace games {

bool GatedGame::myintfunc() {
    if (!GoogleAdMobController::Instance->announce_interstitial(*this)) return false;
    // The delayed call ends in the virtual `ShowInterstital`, so a game's own override takes
    // effect.
    call_after(GoogleAdMobController::interstitial_delay, &GatedGame::show_announced_interstitial);
    return true;
}

void pulse(Haptic pattern) {
    // Zero means on; 1 means off.
    if (settings().get_int("vibrationstatus") == 0) device().play_haptic(pattern);
}

void show_vibration_setting() {
    TavelSVManager& hub = *TavelSVManager::instance;
    const int status = settings().get_int("vibrationstatus");
    if (status == 0) hub.vibration->sprite = hub.vibon;
    if (status == 1) hub.vibration->sprite = hub.viboff;
}

Object* pick_tagged(Vec2 screen_point, std::string_view tag) {
    const auto hit = physics().pick(screen_point);
    return hit && hit->object->tag == tag ? hit->object : nullptr;
}

void show_only(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; const Ref<Object>& object : objects) object->set_active(i++ == index);
}

}  // namespace games
