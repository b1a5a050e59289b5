/*
 * Sends advertisement requests to the Java bridge and stores the callbacks that OnAdResult runs
 * when events come back. Readiness questions are answered at once, while a show call only starts
 * an advertisement and reports its outcome through those callbacks. Callbacks are stored before
 * the Java call, so an event that comes during the call finds them. Requests of one kind share a
 * slot, and the newest request owns it.
 */
#include "sdk/google/drusk_google_sdk.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {
namespace {

// Turns a fraction of the screen into the percentage that the patch call expects.
constexpr float percent = 100;

// Folds the two callbacks into one that takes the outcome: true runs `success`, false runs `fail`.
// Either may be empty.
Callback<bool> either(Action success, Action fail) {
    return [success, fail](bool rewarded) { run_if_set(rewarded ? success : fail); };
}

}  // namespace

// The bridge is made at first use and then kept. If making it throws, the optional stays empty and
// the next call tries again.
DruskAdBridge& DruskGoogleSdk::ad_bridge() {
    return _druskAdBridge ? *_druskAdBridge : _druskAdBridge.emplace();
}

bool DruskGoogleSdk::HasVideo() {
    // A Java failure is logged and counts as "not ready", so false has two possible causes.
    const bool flag = ad_bridge().CallReturn("isRewardFlag");
    Log("HasVideo flag:{}", flag_text(flag));
    return flag;
}

void DruskGoogleSdk::ShowVideo(const std::string& sceneName, Action success, Action fail) {
    _onVideoDelegate = either(success, fail);
    Log("ShowVideo sceneName：{}", sceneName);
    ad_bridge().Call("showRewardAd", {sceneName});
}

bool DruskGoogleSdk::HasInters() {
    Log("GetIntersFlag：always true");
    return true;
}

void DruskGoogleSdk::ShowInters(const std::string& sceneName, Action onClose) {
    // Drops a show callback left by an earlier ShowInterstitial, which would otherwise run for
    // this advertisement.
    _intersShowDelegate = nullptr;
    _intersCloseDelegate = std::move(onClose);
    Log("ShowInters：{}", sceneName);
    ad_bridge().Call("showInterstitialAd", {sceneName});
}

// Uses the same Java call and the same two slots as ShowInters, so either method replaces the
// callbacks of the other.
void DruskGoogleSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    _intersShowDelegate = std::move(onShow);
    _intersCloseDelegate = std::move(onClose);
    Log("ShowInterstitial");
    ad_bridge().Call("showInterstitialAd", {sceneName});
}

bool DruskGoogleSdk::HasRewardInters() {
    const bool flag = ad_bridge().CallReturn("isRewardIntersFlag");
    Log("HasRewardInters flag:{}", flag_text(flag));
    return flag;
}

void DruskGoogleSdk::ShowRewardInters(const std::string& sceneName, Action success, Action fail) {
    // The outcome arrives under the type "reward", like that of a video, and not under a type of
    // its own.
    _onRewardIntersDelegate = either(success, fail);
    Log("ShowRewardInters sceneName：{}", sceneName);
    ad_bridge().Call("showRewardInterstitialAd", {sceneName});
}

void DruskGoogleSdk::ShowBanner(BannerType bannerType) {
    Log("ShowBanner...{}", name_of(bannerType));
    ad_bridge().Call("showBannerAd");
}

void DruskGoogleSdk::HideBanner() {
    Log("HideBanner");
    ad_bridge().Call("hideBannerAd");
}

bool DruskGoogleSdk::HasBigNative() {
    const bool flag = ad_bridge().CallReturn("isNativeFlag");
    Log("HasBigNative flag:{}", flag_text(flag));
    return flag;
}

void DruskGoogleSdk::ShowBigNative(const std::string& scene) {
    Log("ShowBigNative scene:{}", scene);
    ad_bridge().Call("showNativeAd", {scene});
}

void DruskGoogleSdk::HideBigNative() {
    Log("HideBigNative");
    ad_bridge().Call("hideNativeAd");
}

// Starts the same Java call as ShowBigNative; the two differ only in what they log.
void DruskGoogleSdk::ShowNativeAd(const std::string& scene) {
    Log("ShowNative scene:{}", scene);
    ad_bridge().Call("showNativeAd", {scene});
}

void DruskGoogleSdk::HideNative() {
    Log("HideNative");
    ad_bridge().Call("hideNativeAd");
}

bool DruskGoogleSdk::GetTemplateAdFlag() {
    Log("GetTemplateAdFlag...");
    const bool flag = ad_bridge().CallReturn("isTemplateFlag");
    Log("GetTemplateAdFlag：{}", flag_text(flag));
    return flag;
}

void DruskGoogleSdk::ShowTemplateAd(const std::string& scene) {
    Log("ShowTemplateAd：{}", scene);
    ad_bridge().Call("showTemplateAd", {scene});
}

void DruskGoogleSdk::HideTemplateAd() {
    Log("HideTemplateAd");
    ad_bridge().Call("hideTemplateAd");
}

// The answer is not remembered: Java is asked at each call.
bool DruskGoogleSdk::GetPatchAdFlag() {
    Log("GetPatchAdFlag...");
    const bool flag = ad_bridge().CallReturn("getPatchFlag");
    Log("GetPatchAdFlag flag:{}", flag_text(flag));
    return flag;
}

// Converts a rectangle given from the top left into the percentages Java uses. For x 0.25, y
// 0.125, width 0.5 and height 0.25 it sends posx 25, posy 62.5, width 50 and height 25.
void DruskGoogleSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize,
                                 float yNormalize, float widthNormalize, float heightNormalize) {
    // The Java side counts percentages from the bottom left.
    const float posx = std::clamp(xNormalize, 0.0f, 1.0f) * percent;
    // The lower edge lies at y + height from the top, so its distance from the bottom is 1 minus
    // that: 1 - (0.125 + 0.25) = 0.625. Clamping keeps the corner on the screen when the rectangle
    // reaches past an edge.
    const float posy = std::clamp(1 - (yNormalize + heightNormalize), 0.0f, 1.0f) * percent;
    Log("ShowPatchAd 游戏端左上角位置：({},{}) --> SDK端左下角位置({}%,{}%)", xNormalize, yNormalize, posx,
        posy);
    // Only the position is clamped; the size goes out as given, so a width of 2 becomes 200. The
    // type travels as the number of its enum value.
    const std::string json = QJson::ToJson(ValueMap{{"sceneId", scene},
                                                    {"type", static_cast<int>(type)},
                                                    {"width", widthNormalize * percent},
                                                    {"height", heightNormalize * percent},
                                                    {"posx", posx},
                                                    {"posy", posy}});
    Log("ShowPatchAd {} ", json);
    ad_bridge().Call("showPatchAd", {json});
}

void DruskGoogleSdk::HidePatchAd() {
    Log("HidePatchAd");
    ad_bridge().Call("hidePatchAd");
}

}  // namespace Orvel
