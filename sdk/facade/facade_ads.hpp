/*
 * Offers the game every kind of advertisement and passes the requests to the current channel
 * through forward. Without a channel the flags read false and the show and hide calls do nothing.
 * Results travel back in two ways: the channel runs the callbacks it was handed, or it reports to
 * the facade, which runs the copies kept from the latest video or interstitial request. Reward
 * interstitials have no such copies.
 */
#pragma once

#include "engine/core/event.hpp"
#include "sdk/facade/channel_link.hpp"

namespace Orvel {

// The order is part of the meaning: ShowCustomAdPos computes column and row from the number, so
// the nine values must stay row by row from the upper left.
enum class PivotType {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
enum class CallBackCode { IntersOnClose };

// The base is virtual so that a class joining several facade topics holds one ChannelLink, and
// with it one channel.
class FacadeAds : protected virtual ChannelLink {
public:
    // Static, so subscribers need no facade object. InvokeVideoSuccess raises it; running the
    // callback handed to ShowVideo does not by itself do so.
    static inline engine::Event<> OnVideoRewardSuccessEvent;

    bool GetVideoFlag() { return forward(&BaseSdk::HasVideo); }
    bool IsClickTriggerVideo() { return forward(&BaseSdk::IsClickTriggerVideo); }
    // Replaces both remembered callbacks. If `fail` is left out, an earlier request's failure
    // callback is cleared as well.
    void ShowVideo(const std::string& sceneName, Action success, Action fail = {});

    bool GetIntersFlag() { return forward(&BaseSdk::HasInters); }
    // Leaving out onClose clears the close callback of an earlier interstitial.
    void ShowInters(const std::string& sceneName = "unknown", Action onClose = {});
    void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose = {});

    bool GetRewardIntersFlag() { return forward(&BaseSdk::HasRewardInters); }
    // Same query as GetRewardIntersFlag, without the log line that the other old names write.
    bool HasRewardInters() { return forward(&BaseSdk::HasRewardInters); }
    // These callbacks go to the channel alone, so InvokeVideoSuccess and InvokeVideoFail do not
    // reach them.
    void ShowRewardInters(const std::string& sceneName, Action success, Action fail = {}) {
        forward(&BaseSdk::ShowRewardInters, sceneName, success, fail);
    }

    void ShowBanner(BannerType bannerType) { forward(&BaseSdk::ShowBanner, bannerType); }
    void HideBanner() { forward(&BaseSdk::HideBanner); }

    bool GetNativeFlag() { return forward(&BaseSdk::HasNative); }
    void ShowNativeAd(const std::string& scene) { forward(&BaseSdk::ShowNativeAd, scene); }
    void HideNative() { forward(&BaseSdk::HideNative); }
    bool GetBigNativeFlag() { return forward(&BaseSdk::HasBigNative); }
    void ShowBigNative(const std::string& scene = "unknown") { forward(&BaseSdk::ShowBigNative, scene); }
    void HideBigNative() { forward(&BaseSdk::HideBigNative); }

    void ShowFloatIconAd(float posX, float posY) { forward(&BaseSdk::ShowFloatIconAd, posX, posY); }
    void HideFloatIcon() { forward(&BaseSdk::HideFloatIcon); }
    void ShowCustomAd(int type, float x, float y) { forward(&BaseSdk::ShowCustomAd, type, x, y); }
    void HideCustomAd(int type) { forward(&BaseSdk::HideCustomAd, type); }
    // The pivot is given as fractions here: the PivotType overload passes 0, 0.5 or 1, with (0, 0)
    // for UpperLeft and (1, 1) for BottomRight.
    void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
        forward(&BaseSdk::ShowCustomAdPos, sceneId, pivotX, pivotY, x, y);
    }
    /// Throws on a value that is no `PivotType`.
    void ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y);
    void HideCustomAdPos(const std::string& sceneId) { forward(&BaseSdk::HideCustomAdPos, sceneId); }

    bool GetTemplateAdFlag() { return forward(&BaseSdk::GetTemplateAdFlag); }
    void ShowTemplateAd(const std::string& scene) { forward(&BaseSdk::ShowTemplateAd, scene); }
    void HideTemplateAd() { forward(&BaseSdk::HideTemplateAd); }

    bool GetNativeIconFlag() { return forward(&BaseSdk::GetNativeIconFlag); }
    void ShowNativeIcon(const std::string& scene, float spx, float spy) {
        forward(&BaseSdk::ShowNativeIcon, scene, spx, spy);
    }
    void HideNativeIcon() { forward(&BaseSdk::HideNativeIcon); }
    bool GetNativeIcon2Flag() { return forward(&BaseSdk::GetNativeIcon2Flag); }
    void ShowNativeIcon2(const std::string& scene, float spx, float spy) {
        forward(&BaseSdk::ShowNativeIcon2, scene, spx, spy);
    }
    void HideNativeIcon2() { forward(&BaseSdk::HideNativeIcon2); }

    bool GetBlockFlag() { return forward(&BaseSdk::GetBlockFlag); }
    void ShowBlock(const std::string& scene) { forward(&BaseSdk::ShowBlock, scene); }
    void HideBlock() { forward(&BaseSdk::HideBlock); }
    bool GetNavigateBoxBannerFlag() { return forward(&BaseSdk::GetNavigateBoxBannerFlag); }
    void ShowNavigateBoxBanner(const std::string& scene) { forward(&BaseSdk::ShowNavigateBoxBanner, scene); }
    void HideNavigateBoxBanner() { forward(&BaseSdk::HideNavigateBoxBanner); }

    bool GetPatchAdFlag() { return forward(&BaseSdk::GetPatchAdFlag); }
    // The position and size reach the channel as given, with no range check or clamping here.
    void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                     float widthNormalize, float heightNormalize) {
        forward(&BaseSdk::ShowPatchAd, scene, type, xNormalize, yNormalize, widthNormalize, heightNormalize);
    }
    void HidePatchAd() { forward(&BaseSdk::HidePatchAd); }

    // The facade keeps no copy of this state, so a call made while there is no channel is lost.
    void SetADLoadingState(bool isOn) { forward(&BaseSdk::SetADLoadingState, isOn); }

    /// Old names of the flags. Each call logs the new name.
    bool HasVideo();
    bool HasInters();
    bool HasBigNative();

    /// For channels that report to the facade: these run the callbacks of the latest request.
    void OnRewardVideoCallBack(bool success) { success ? InvokeVideoSuccess() : InvokeVideoFail(); }
    // Leaves the callbacks in place, so a second report for the same request runs them again.
    void InvokeVideoSuccess();
    // Runs the failure callback if there is one; no event goes with it.
    void InvokeVideoFail();
    // Reacts to IntersOnClose, which runs the close callback of the latest ShowInters or
    // ShowInterstitial.
    void OnExtraCallBack(CallBackCode code, const std::string& data);

private:
    // Empty until the first ShowVideo; run_if_set skips an empty one.
    Action _videoSuccess;
    Action _videoFail;
    Action _intersClose;
};

}  // namespace Orvel
