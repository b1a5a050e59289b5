/*
 * Turns an advertisement event from Java into the answer of the waiting request and a notice to
 * the listeners of that advertisement type. OnAdResult first looks up the listeners and drops
 * events whose type has none. The request's own callback runs before the listeners hear of a show
 * or a close. The reward flags link the events: a show clears them, a reward sets them and a close
 * reads them.
 */
#include "sdk/google/drusk_google_sdk.hpp"

namespace Orvel {
namespace {

using Ad = DruskAdResult;

// Gives null for types such as "splash" and "rewardInters"; the cast of a null handler is null as
// well.
IADResultHandlerInvoker* invoker_for(const std::string& ad_type) {
    IADResultHandler* handler = nullptr;
    if (ad_type == Ad::AD_TYPE_BANNER) handler = &OrvelADListener::BannerHandler;
    if (ad_type == Ad::AD_TYPE_INTERS) handler = &OrvelADListener::InterHandler;
    if (ad_type == Ad::AD_TYPE_VIDEO) handler = &OrvelADListener::VideoHandler;
    if (ad_type == Ad::AD_TYPE_NATIVE) handler = &OrvelADListener::BigNativeHandler;
    return dynamic_cast<IADResultHandlerInvoker*>(handler);
}

}  // namespace

void DruskGoogleSdk::OnAdResult(const DruskAdResult& result) {
    const auto& [type, event, scene] = result;
    Log("OnAdResult：adtype:{},eventType:{},scene:{}", type, event, scene);
    IADResultHandlerInvoker* invoker = invoker_for(type);
    if (!invoker) return;

    if (event == Ad::AD_EVENT_REWARDED && type == Ad::AD_TYPE_VIDEO) {
        grant_reward();
    } else if (event == Ad::AD_EVENT_SHOWED) {
        on_ad_shown(type);
        invoker->InvokeOnShowSuccess();
    } else if (event == Ad::AD_EVENT_CLOSED) {
        on_ad_closed(type);
        invoker->InvokeOnAdClosed();
    } else if (event == Ad::AD_EVENT_CLICK && (type == Ad::AD_TYPE_INTERS || type == Ad::AD_TYPE_VIDEO)) {
        // Clicks on banners and native advertisements match no branch and are not passed on.
        invoker->InvokeOnAdClicked();
    }
}

// Videos and rewarded interstitials report under the same type, so both requests hear of it.
void DruskGoogleSdk::grant_reward() {
    // Set so that the close event that follows does not report a missing reward as well.
    _videoRewardFag = true;
    run_if_set(_onVideoDelegate, true);
    _intersRewardFag = true;
    run_if_set(_onRewardIntersDelegate, true);
    // Without this a second reward event would answer the same request twice.
    _onRewardIntersDelegate = nullptr;
}

void DruskGoogleSdk::on_ad_shown(const std::string& ad_type) {
    // Forgets the reward of an earlier advertisement; otherwise a skipped one after it would close
    // without its "no reward" answer.
    if (ad_type == Ad::AD_TYPE_VIDEO) _videoRewardFag = _intersRewardFag = false;
    if (ad_type == Ad::AD_TYPE_INTERS) run_if_set(std::exchange(_intersShowDelegate, nullptr));
}

void DruskGoogleSdk::on_ad_closed(const std::string& ad_type) {
    if (ad_type == Ad::AD_TYPE_VIDEO) {
        if (!_videoRewardFag) run_if_set(_onVideoDelegate, false);
        // The callback is taken out before it runs, so of two close events only the first answers.
        if (!_intersRewardFag) run_if_set(std::exchange(_onRewardIntersDelegate, nullptr), false);
    } else if (ad_type == Ad::AD_TYPE_INTERS) {
        run_if_set(_intersCloseDelegate);
        debug_log("插页关闭回调{}", flag_text(!_intersCloseDelegate));
    }
}

}  // namespace Orvel
