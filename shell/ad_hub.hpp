#pragma once

#include "shell/shell.hpp"

namespace shell {

/// A game's reward-pending flag, and what pays the reward.
struct RewardPlace {
    int place;
    bool* pending;
    Action pay;
    /// Runs while the flag is still set.
    Action before_clearing;
};

/// The ad hub: every advertisement is asked for here, and every earned reward is handed out here.
class GoogleAdMobController : public Behaviour {
public:
    /// How long the loading screen shows before an interstitial is asked for.
    static constexpr float interstitial_delay = 1;
    static inline Ref<GoogleAdMobController> Instance;

    explicit GoogleAdMobController(std::vector<RewardPlace> reward_places);

    Ref<Object> loadingscreen;
    Ref<Object> adplaceholder;
    Ref<Object> adplaceholder1;
    /// Rewarded videos that have closed or failed.
    int Noofints = 0;
    /// An interstitial is pending or showing.
    bool isShowingInt = false;

    void ShowBannerAd();
    void HideBannerAd();

    /// Unless one is pending or the SDK has none, marks an interstitial as pending and shows the
    /// loading screen. On true, `asker` calls `ShowInterstitialAd` after `interstitial_delay`.
    bool announce_interstitial(Behaviour& asker);
    void ShowInterstitialAd();

    /// Sets one reward-pending flag, clears the others, and asks for the video.
    void ask_for_reward(bool& pending);
    void ShowRewardedVideoAd();
    void GiveRewardHere();
    void forget_reward_requests();

    void Intclosed1();
    void Intbool() { isShowingInt = false; }
    void Intboolrewarded() { isShowingInt = false; }

    void on_start() override;
    void on_frame() override;

private:
    void subscribe_to_ads();
    void end_interstitial();

    std::vector<RewardPlace> reward_places_;
    Ref<Behaviour> interstitial_asker_;
    std::optional<float> interstitial_deadline_;  // while announced and not yet asked for
};

}  // namespace shell
