/*
 * Paces the interstitials shown on leaving a game and keeps the sound and vibration switches,
 * their icons and their stored values in step.
 */
#include "shell/ad_hub.hpp"
#include "shell/menu_hub.hpp"

namespace shell {

void TavelSVManager::ShowFbcontrolInt() {
    // With a pace of 3, each third exit gets past this line. While interstitials are switched off,
    // exits are not counted at all.
    if (!myboolforallinterstitials || ++firstintcount % myIntafterclick != 0) return;
    const GoogleAdMobController& ads = *GoogleAdMobController::Instance;
    if (ads.isShowingInt) {
        --firstintcount;  // the next exit tries again
    } else if (ads.Noofints != myintpersession) {
        firstintcount = 0;
        request_interstitial();
    }
}

void TavelSVManager::request_interstitial() {
    if (!GoogleAdMobController::Instance->announce_interstitial(*this)) return;
    call_after(GoogleAdMobController::interstitial_delay, &TavelSVManager::ShowInterstital);
}

void TavelSVManager::ShowInterstital() {
    GoogleAdMobController::Instance->ShowInterstitialAd();
}

void TavelSVManager::SoundFunction() {
    set_muted(!Issound);
    settings().set_int("Sound", Issound ? stored_muted : stored_sounding);
}

// Does not store anything, so start-up can apply the saved state through it; SoundFunction does
// the saving.
void TavelSVManager::set_muted(bool muted) {
    Issound = audio().paused = muted;
    ImageSound->sprite = tray_sound_image->sprite = muted ? disablesndsprite : Activesndsprite;
}

void TavelSVManager::changevibrationstatus() {
    const int status = settings().get_int("vibrationstatus");
    if (status != 0 && status != 1) return;
    // The two keys run opposite ways: "vibrationstatus" is 0 while vibration is on, and "vib" is
    // 1. Starting from 0, a press stores 1 and 0 and shows the off icon.
    const bool turns_on = status == 1;
    settings().set_int("vibrationstatus", turns_on ? 0 : 1);
    settings().set_int("vib", turns_on ? 1 : 0);
    vibration->sprite = turns_on ? vibon : viboff;
}

}  // namespace shell
