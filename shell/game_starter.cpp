/*
 * Shows the loading panel for loading_seconds, then asks for the banner, switches its own object
 * off and reports how long loading took.
 */
#include "shell/game_starter.hpp"

#include "sdk/web_addresses.hpp"
#include "shell/ad_hub.hpp"
#include "shell/analytics.hpp"

namespace shell {

void GameStarter::on_start() {
    starttime = game_time().now();
    device().keep_screen_awake(true);
    panelLoading->set_active(true);
    track("load", {{"load_time", starttime}, {"load_action", "serevo_page"}});
    call_after(loading_seconds, &GameStarter::ShowSplashAds);
    call_after(loading_seconds, &GameStarter::loadmainmenu);
}

void GameStarter::ShowSplashAds() {
    // The hub must have started by now, since it sets Instance itself.
    GoogleAdMobController::Instance->ShowBannerAd();
}

void GameStarter::loadmainmenu() {
    object().set_active(false);
    track_screen("loading_screen", "close", "home");
    const float endtime = game_time().now();
    // Here load_time is a duration: started at 2 and ended at 6, it reports 4.
    track("load", {{"load_time", endtime - starttime}, {"load_action", "home_page"}});
}

void GameStarter::Readpolicy() {
    device().open_url(Orvel::web_addresses().privacy_policy);
    track_one("ue", "scene", "privacy policy");
}

}  // namespace shell
