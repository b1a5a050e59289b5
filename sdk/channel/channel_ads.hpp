/*
 * Declares the advertisement calls that a channel can override one by one. Most kinds come as a
 * query, a show and a hide, and the query is separate: no default show call asks it first. An
 * override should therefore cope with a show when nothing is ready.
 */
#pragma once

#include "sdk/core/callback.hpp"
#include "sdk/core/enum_names.hpp"

namespace Orvel {

ORVEL_NAMED_ENUM(BannerType, 0, Bottom, Top);
ORVEL_NAMED_ENUM(PatchAdType, 0, Center, Bottom, Custom);

/// Advertisements. By default none is ready.
class ChannelAds {
public:
    // Virtual, so that a channel can be deleted through a pointer to this base.
    virtual ~ChannelAds() = default;

    virtual bool HasVideo();
    // The default runs `fail`, so callers may count on an answer. An override that drops both
    // callbacks would leave them waiting.
    virtual void ShowVideo(const std::string& sceneName, Action success, Action fail);
    virtual bool IsClickTriggerVideo();

    virtual bool HasInters();
    virtual void ShowInters(const std::string& sceneName, Action onClose);
    // Unlike `ShowInters`, this also tells the caller when the advertisement appears.
    virtual void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose);
    virtual bool HasRewardInters();
    virtual void ShowRewardInters(const std::string& sceneName, Action success, Action fail);

    virtual void ShowBanner(BannerType bannerType);
    virtual void HideBanner();

    virtual bool HasBigNative();
    virtual void ShowBigNative(const std::string& scene);
    virtual void HideBigNative();
    virtual bool HasNative();
    virtual void ShowNativeAd(const std::string& scene);
    virtual void HideNative();

    virtual void ShowFloatIconAd(float posX, float posY);
    virtual void HideFloatIcon();
    virtual void ShowCustomAd(int type, float x, float y);
    // Takes the type given to `ShowCustomAd`, so several types can be told apart.
    virtual void HideCustomAd(int type);
    virtual void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y);
    virtual void HideCustomAdPos(const std::string& sceneId);

    // The `Get...Flag` queries play the same part as the `Has...` ones above.
    virtual bool GetTemplateAdFlag();
    virtual void ShowTemplateAd(const std::string& scene);
    virtual void HideTemplateAd();

    virtual bool GetNativeIconFlag();
    virtual void ShowNativeIcon(const std::string& scene, float spx, float spy);
    virtual void HideNativeIcon();
    virtual bool GetNativeIcon2Flag();
    virtual void ShowNativeIcon2(const std::string& scene, float spx, float spy);
    virtual void HideNativeIcon2();

    virtual bool GetBlockFlag();
    virtual void ShowBlock(const std::string& scene);
    virtual void HideBlock();
    virtual bool GetNavigateBoxBannerFlag();
    virtual void ShowNavigateBoxBanner(const std::string& scene);
    virtual void HideNavigateBoxBanner();

    virtual bool GetPatchAdFlag();
    /// The corner and the size are fractions of the screen, counted from its top left.
    virtual void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                             float widthNormalize, float heightNormalize);
    // Takes no scene, so it cannot say which of several patch advertisements is meant.
    virtual void HidePatchAd();

    virtual void SetADLoadingState(bool isOn);
};

}  // namespace Orvel
