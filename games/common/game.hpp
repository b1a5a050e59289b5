#pragma once

#include "shell/ad_hub.hpp"
#include "shell/kit/kit.hpp"
#include "shell/menu_hub.hpp"

namespace games {

using namespace engine;
namespace kit = shell::kit;
using shell::GoogleAdMobController;
using shell::TavelSVManager;

/// A manager that asks for interstitials.
class GatedGame : public Behaviour {
public:
    /// The interstitial gate. Unless one is pending or the SDK has none, the loading screen shows
    /// and an interstitial follows a second later. True when it let one through.
    bool myintfunc();
    virtual void ShowInterstital() { GoogleAdMobController::Instance->ShowInterstitialAd(); }

private:
    void show_announced_interstitial() { ShowInterstital(); }
};

/// Sets the game's reward-pending flag and asks for the video. The reward may come before this returns.
inline void ask_for_reward(bool& pending) {
    GoogleAdMobController::Instance->ask_for_reward(pending);
}

/// The running game's root, for what it spawns. Not yet set while its template is being built and woken.
inline Object& game_root() {
    return *TavelSVManager::instance->GameOnPlay;
}

/// A haptic pulse, unless the player has switched them off.
void pulse(Haptic pattern);
/// Sets the hub's vibration button from the stored setting.
void show_vibration_setting();

/// The 3D collider under a touch, if its object has the tag.
Object* pick_tagged(Vec2 screen_point, std::string_view tag);

/// Activates one of the objects and deactivates the others; an index out of range hides them all.
void show_only(const std::vector<Ref<Object>>& objects, int index);

/// Handlers for scene wiring.
inline Action shows(Object& target) {
    return action(target, &Object::set_active, true);
}
inline Action hides(Object& target) {
    return action(target, &Object::set_active, false);
}

}  // namespace games
