/*
 * Gives each advertisement call a default for channels that do not offer it. Queries answer false,
 * and show and hide calls leave a note in the log with their arguments. Calls that take callbacks
 * still run the ones that let the caller go on, but never a success. Nothing is remembered between
 * calls, so a hide needs no earlier show.
 */
#include "sdk/channel/channel_ads.hpp"

#include "sdk/channel/default_notes.hpp"

namespace Orvel {

bool ChannelAds::HasVideo() {
    // `__func__` is the name of the enclosing method, so the log follows a rename by itself.
    return answer_false(__func__);
}

// The success callback has no name here because it never runs: without a video there is no reward
// to give. `fail` runs before this method returns, so a caller must have its state ready before
// the call.
void ChannelAds::ShowVideo(const std::string& sceneName, Action, Action fail) {
    debug_log("[BaseSdk] ShowVideo 空实现！sceneName：{} 触发失败回调", sceneName);
    run_if_set(fail);
}

bool ChannelAds::IsClickTriggerVideo() {
    return answer_false(__func__);
}

bool ChannelAds::HasInters() {
    return answer_false(__func__);
}

// Nothing was shown, yet `onClose` runs, so that a game waiting for the advertisement to close
// carries on.
void ChannelAds::ShowInters(const std::string& sceneName, Action onClose) {
    note(__func__, remark::empty, {{"sceneName", sceneName}});
    debug_log("[BaseSdk] ShowInters  触发onclose");
    run_if_set(onClose);
}

// Reports a full show and close, in that order and within the call. All three log lines come
// before the callbacks, so anything these log appears after "onClose".
void ChannelAds::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    debug_log("[BaseSdk] ShowInterstitial 空实现！sceneName：{}", sceneName);
    debug_log("[BaseSdk] ShowInterstitial  onShow");
    debug_log("[BaseSdk] ShowInterstitial  onClose");
    run_if_set(onShow);
    run_if_set(onClose);
}

bool ChannelAds::HasRewardInters() {
    return answer_false(__func__);
}

// Ends like `ShowVideo`: `fail` runs and success never does.
void ChannelAds::ShowRewardInters(const std::string& sceneName, Action, Action fail) {
    note(__func__, remark::fails, {{"sceneName", sceneName}});
    run_if_set(fail);
}

void ChannelAds::ShowBanner(BannerType bannerType) {
    note(__func__, remark::empty, {{"bannerType", bannerType}});
}

void ChannelAds::HideBanner() {
    note(__func__, remark::empty);
}

bool ChannelAds::HasBigNative() {
    return answer_false(__func__);
}

void ChannelAds::ShowBigNative(const std::string& scene) {
    note(__func__, remark::empty, {{"scene", scene}});
}

void ChannelAds::HideBigNative() {
    note(__func__, remark::empty);
}

bool ChannelAds::HasNative() {
    return answer_false(__func__);
}

void ChannelAds::ShowNativeAd(const std::string& scene) {
    // The name is written out here, so the log says "showNative" and not the method's name. A
    // search of the log for `ShowNativeAd` will not find this call.
    note("showNative", remark::empty, {{"scene", scene}});
}

void ChannelAds::HideNative() {
    note(__func__, remark::empty);
}

void ChannelAds::ShowFloatIconAd(float posX, float posY) {
    note(__func__, remark::empty, {{"posX", posX}, {"posY", posY}});
}

void ChannelAds::HideFloatIcon() {
    note(__func__, remark::empty);
}

void ChannelAds::ShowCustomAd(int type, float x, float y) {
    // The labels are typed by hand and must be kept in step with the parameters.
    note(__func__, remark::empty, {{"type", type}, {"x", x}, {"y", y}});
}

void ChannelAds::HideCustomAd(int type) {
    note(__func__, remark::empty, {{"type", type}});
}

// Addressed by a scene id, where `ShowCustomAd` goes by a number. The matching hide call takes the
// same key.
void ChannelAds::ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    note(__func__, remark::empty,
         {{"sceneId", sceneId}, {"pivotX", pivotX}, {"pivotY", pivotY}, {"x", x}, {"y", y}});
}

void ChannelAds::HideCustomAdPos(const std::string& sceneId) {
    note(__func__, remark::empty, {{"sceneId", sceneId}});
}

bool ChannelAds::GetTemplateAdFlag() {
    return answer_false(__func__);
}

void ChannelAds::ShowTemplateAd(const std::string& scene) {
    note(__func__, remark::empty, {{"scene", scene}});
}

void ChannelAds::HideTemplateAd() {
    note(__func__, remark::empty);
}

bool ChannelAds::GetNativeIconFlag() {
    return answer_false(__func__);
}

void ChannelAds::ShowNativeIcon(const std::string& scene, float spx, float spy) {
    note(__func__, remark::empty, {{"scene", scene}, {"spx", spx}, {"spy", spy}});
}

void ChannelAds::HideNativeIcon() {
    note(__func__, remark::empty);
}

bool ChannelAds::GetNativeIcon2Flag() {
    return answer_false(__func__);
}

void ChannelAds::ShowNativeIcon2(const std::string& scene, float spx, float spy) {
    note(__func__, remark::empty, {{"scene", scene}, {"spx", spx}, {"spy", spy}});
}

void ChannelAds::HideNativeIcon2() {
    note(__func__, remark::empty);
}

bool ChannelAds::GetBlockFlag() {
    return answer_false(__func__);
}

void ChannelAds::ShowBlock(const std::string& scene) {
    note(__func__, remark::empty, {{"scene", scene}});
}

void ChannelAds::HideBlock() {
    note(__func__, remark::empty);
}

bool ChannelAds::GetNavigateBoxBannerFlag() {
    return answer_false(__func__);
}

void ChannelAds::ShowNavigateBoxBanner(const std::string& scene) {
    note(__func__, remark::empty, {{"scene", scene}});
}

void ChannelAds::HideNavigateBoxBanner() {
    note(__func__, remark::empty);
}

bool ChannelAds::GetPatchAdFlag() {
    return answer_false(__func__);
}

void ChannelAds::ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                             float widthNormalize, float heightNormalize) {
    // The fractions are logged as given, with no conversion to pixels. An `xNormalize` of 0.25
    // with a `widthNormalize` of 0.5, for instance, means an area centred across the screen.
    note(__func__, remark::empty,
         {{"scene", scene},
          {"type", type},
          {"xNormalize", xNormalize},
          {"yNormalize", yNormalize},
          {"widthNormalize", widthNormalize},
          {"heightNormalize", heightNormalize}});
}

void ChannelAds::HidePatchAd() {
    note(__func__, remark::empty);
}

void ChannelAds::SetADLoadingState(bool isOn) {
    // The state is logged and not kept, so a channel that needs it later must override this and
    // store it.
    note(__func__, remark::empty, {{"isOn", isOn}});
}

}  // namespace Orvel
