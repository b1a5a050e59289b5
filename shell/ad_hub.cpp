/*
 * Runs banners, interstitials and rewarded videos, with the flag isShowingInt to hold off a second
 * interstitial. An interstitial takes two steps: announce_interstitial shows the loading screen
 * and sets a deadline, then the asker calls ShowInterstitialAd; on_frame ends the wait if the
 * asker vanishes or is late. For a reward, ask_for_reward sets one pending flag and asks for the
 * video, and GiveRewardHere later finds the set flag and pays.
 */
#include "shell/ad_hub.hpp"

#include "sdk/ad_listener.hpp"
#include "sdk/orvel_sdk.hpp"
#include "shell/menu_hub.hpp"

namespace shell {
namespace {

using Orvel::OrvelADListener;
using Orvel::OrvelSdk;

constexpr const char* placement = "Serevo";
constexpr float pause_after_video = 1;
/// How late a request may be before it counts as cancelled.
constexpr float request_grace = 0.25f;

Action logs(const char* line) {
    return [line] { log_info("{}", line); };
}

}  // namespace

GoogleAdMobController::GoogleAdMobController(std::vector<RewardPlace> reward_places)
    : reward_places_(std::move(reward_places)) {
    // The order matters in GiveRewardHere, which takes the first set flag: with places 3 and 1
    // both pending, 1 is paid.
    std::ranges::sort(reward_places_, {}, &RewardPlace::place);
}

void GoogleAdMobController::on_start() {
    // A second hub removes itself before it subscribes, so the first one stays in charge.
    if (Instance && Instance != this) return destroy(object());
    Instance = this;
    object().keep_across_scenes();
    // Reads TavelSVManager::instance, which must therefore be set before this runs.
    forget_reward_requests();

    const bool is_online = device().reachability() != Reachability::None;
    adplaceholder->set_active(is_online);
    adplaceholder1->set_active(is_online);

    // Each step stands alone: a Java side that throws in one must not cost the player the others,
    // least of all the privacy prompt.
    guarded("SDK initialisation", [] { OrvelSdk::Instance().InitSdk([] {}, [] {}); });
    guarded("SDK login", [] { OrvelSdk::Instance().Login(logs("登录成功"), logs("登录失败")); });
    guarded("SDK privacy region", [] { OrvelSdk::Instance().IsSupportPrivacyBtn(); });
    guarded("SDK privacy prompt", [] { OrvelSdk::Instance().ShowPrivacy(); });
    subscribe_to_ads();
}

void GoogleAdMobController::subscribe_to_ads() {
    const auto subscribe = [this](Orvel::IADResultHandler& source, Action clicked, Action closed,
                                  Action failed, Action shown) {
        source.OnAdClicked.subscribe(*this, clicked);
        source.OnAdClosed.subscribe(*this, closed);
        source.OnShowFail.subscribe(*this, failed);
        source.OnShowSuccess.subscribe(*this, shown);
    };
    // Closing and failing share one handler, so the loading screen goes away in both cases.
    const Action video_over = [this] { Intclosed1(); };
    const Action interstitial_over = [this] { end_interstitial(); };
    subscribe(OrvelADListener::BannerHandler, logs("Banner被点击"), logs("Banner被关闭"),
              logs("Banner显示失败"), logs("Banner显示成功"));
    subscribe(OrvelADListener::VideoHandler, logs("视频被点击"), video_over, video_over,
              logs("视频显示成功"));
    subscribe(OrvelADListener::InterHandler, logs("插页被点击"), interstitial_over, interstitial_over,
              logs("插页显示成功"));
}

void GoogleAdMobController::ShowBannerAd() {
    OrvelSdk::Instance().ShowBanner(Orvel::BannerType::Bottom);
}

void GoogleAdMobController::HideBannerAd() {
    OrvelSdk::Instance().HideBanner();
}

bool GoogleAdMobController::announce_interstitial(Behaviour& asker) {
    if (isShowingInt || !OrvelSdk::Instance().GetIntersFlag()) return false;
    isShowingInt = true;
    loadingscreen->set_active(true);
    interstitial_asker_ = asker;
    // Announced at 10, the request is due at 11 and counts as cancelled after 11.25, in game time.
    interstitial_deadline_ = game_time().now() + interstitial_delay + request_grace;
    return true;
}

void GoogleAdMobController::on_frame() {
    if (interstitial_deadline_ && (!interstitial_asker_ || game_time().now() > *interstitial_deadline_))
        end_interstitial();
}

void GoogleAdMobController::ShowInterstitialAd() {
    // The ad may be gone after the delay, so the SDK is asked again, and without one the wait ends
    // here.
    if (!OrvelSdk::Instance().GetIntersFlag()) return end_interstitial();
    // If this throws, the deadline stays set and on_frame closes the loading screen once it
    // passes.
    OrvelSdk::Instance().ShowInters(placement);
    interstitial_deadline_.reset();  // not reached when the request throws
}

void GoogleAdMobController::end_interstitial() {
    isShowingInt = false;
    interstitial_deadline_.reset();
    loadingscreen->set_active(false);
}

void GoogleAdMobController::Intclosed1() {
    loadingscreen->set_active(false);
    ++Noofints;
    call_after(pause_after_video, &GoogleAdMobController::Intbool);
}

void GoogleAdMobController::ask_for_reward(bool& pending) {
    // Clear first: pending may be one of the flags that this resets.
    forget_reward_requests();
    pending = true;
    ShowRewardedVideoAd();
}

void GoogleAdMobController::forget_reward_requests() {
    for (const RewardPlace& place : reward_places_) *place.pending = false;
    TavelSVManager::instance->is_unlock_pending = false;
}

void GoogleAdMobController::ShowRewardedVideoAd() {
    if (!OrvelSdk::Instance().GetVideoFlag()) return;
    const Action pay = action(*this, &GoogleAdMobController::GiveRewardHere);
    // The guard keeps a throwing reward from running on into the SDK's callback.
    OrvelSdk::Instance().ShowVideo(placement, [pay] { guarded("reward", pay); });
}

void GoogleAdMobController::GiveRewardHere() {
    TavelSVManager& menu = *TavelSVManager::instance;
    const auto asker =
        std::ranges::find_if(reward_places_, [](const RewardPlace& place) { return *place.pending; });
    if (asker == reward_places_.end() && !menu.is_unlock_pending) return;

    if (menu.firstintcount > 0) --menu.firstintcount;
    // The menu's unlock is paid only when no game place is pending.
    if (asker == reward_places_.end()) return menu.GiveUnlockReward();
    if (asker->before_clearing) asker->before_clearing();
    *asker->pending = false;
    // The flag is already down, so a payment that throws does not leave its request open for the
    // next video.
    asker->pay();
}

}  // namespace shell
