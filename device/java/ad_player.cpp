/*
 * Plays requested ads one at a time and reports their stages to the app as messages. A request
 * waits in a queue, begin_frame shows the next card when none is up, and closing clears the way
 * for another.
 */
#include "device/java/ad_player.hpp"

#include "device/java/ad_card.hpp"
#include "engine/scene/world.hpp"

namespace desktop {

void send_ad_event(const Ad& ad, const char* event) {
    JavaSide::send("OnAdResult",
                   json_object({{"eventType", event}, {"adType", ad.type}, {"adId", ad.placement}}));
}

void AdPlayer::request(const Ad& ad) {
    // Readiness is read at the moment of the request, so changing the switch during the delay does
    // not affect this ad.
    side_.later([this, ad, ready = side_.switches.ads_ready] {
        if (ready) return waiting_.push_back(ad);
        send_ad_event(ad, "onAdFailed");
        send_ad_event(ad, "onAdClose");
    });
}

void AdPlayer::skip_video() {
    if (showing_ && showing_->is_rewarded()) close();
}

void AdPlayer::begin_frame() {
    if (!showing_) return show_next();
    if (engine::game_time().precise_real_now() < ends_at_) return;
    // The reward is reported before the close. A skipped video goes straight to close and earns
    // nothing.
    if (showing_->is_rewarded()) send_ad_event(*showing_, "onAdReward");
    close();
}

void AdPlayer::show_next() {
    if (waiting_.empty()) return;
    showing_ = waiting_.front();
    waiting_.pop_front();
    ends_at_ = engine::game_time().precise_real_now() + JavaStandIn::ad_seconds;
    card_ = showing_->is_rewarded() ? show_video_card([this] { skip_video(); }) : show_interstitial_card();
    send_ad_event(*showing_, "onAdShow");
}

void AdPlayer::close() {
    send_ad_event(*showing_, "onAdClose");
    showing_.reset();
    engine::destroy(card_);
}

}  // namespace desktop
