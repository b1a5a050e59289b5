/*
 * Declares the channel through which the game reaches the phone, with the state that ties requests
 * to their later replies. A request stores its callbacks in members and then calls Java through
 * `activity()` or `ad_bridge()`; the private `On...Result` methods receive the replies and run
 * what is stored. OnCreate must run before the other calls, as it makes the activity wrapper and
 * registers those methods. The callbacks sit in single slots, not in queues, so a newer login,
 * advertisement or pack request replaces the callbacks of one still waiting.
 */
#pragma once

#include "sdk/ad_listener.hpp"
#include "sdk/channel/base_sdk.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/google/drusk_records.hpp"
#include "sdk/google/java_wrappers.hpp"

namespace Orvel {

/// The phone's channel: it calls the publisher's Java side, whose replies come back later through
/// `DruskGoogleCallback`. Unless an operation says otherwise, a Java failure reaches its caller.
class DruskGoogleSdk final : public BaseSdk, public engine::Referable {
public:
    // The keys of the two clock readings that TrackOrvelSdkEvent adds to its events.
    static constexpr const char* NAME_TIME_STAMP_MS = "time_stamp_ms";
    static constexpr const char* NAME_ENGINE_TIME = "engine_time_since_start";

    /// Unix milliseconds.
    static double GetTimeStampNow();

    // --- Start-up and login ---

    void OnCreate() override;
    void InitSdk(Action success, Action fail) override;
    // Stricter than Login: a placeholder user counts as a failure, and `success` receives the uid
    // and a name to display.
    void LoginGoogle(LoginCallback success, Action fail) override;
    // Succeeds with whatever user the reply holds, placeholder or not.
    void Login(Action success, Action fail) override;

    // --- Advertisements: Java failures are logged ---

    bool HasVideo() override;
    // `fail` runs when the video closes and no reward was reported since it was shown.
    void ShowVideo(const std::string& sceneName, Action success, Action fail) override;
    // Gives true without asking Java, so it does not tell whether an advertisement is loaded.
    bool HasInters() override;
    void ShowInters(const std::string& sceneName, Action onClose) override;
    void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) override;
    bool HasRewardInters() override;
    void ShowRewardInters(const std::string& sceneName, Action success, Action fail) override;
    void ShowBanner(BannerType bannerType) override;
    void HideBanner() override;
    bool HasBigNative() override;
    void ShowBigNative(const std::string& scene) override;
    void HideBigNative() override;
    // Both native formats share one readiness flag, and their show and hide methods make the same
    // Java calls.
    bool HasNative() override { return HasBigNative(); }
    void ShowNativeAd(const std::string& scene) override;
    void HideNative() override;
    bool GetTemplateAdFlag() override;
    void ShowTemplateAd(const std::string& scene) override;
    void HideTemplateAd() override;
    bool GetPatchAdFlag() override;
    // Position and size are fractions, with the origin at the top left: x and y give the upper
    // left corner of the patch.
    void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                     float widthNormalize, float heightNormalize) override;
    void HidePatchAd() override;

    // --- Analytics and the remote configuration ---

    void Track(const std::string& eventName, const KVItems& items, EventLevel level) override;
    void TrackUserProperty(const KVItems& items) override;
    void RequestRemoteConfig(TextCallback callback) override;

    // --- The device and its store ---

    void OpenReview() override;
    void OpenNativeReview() override;
    void OpenStore(const std::string& pkm) override;
    NetworkType GetNetworkType() override;
    // Java is asked until one reply can be read; that reply is then kept for the life of the
    // channel.
    DeviceInfo GetDeviceInfo() override;
    void ShowPrivacy() override;
    bool IsEURegion() override;
    // Asks Java again at each call, so a failure there reaches whoever draws the button.
    bool IsSupportPrivacyBtn() override { return IsEURegion(); }
    void OpenWifiSettings() override;
    void OpenPhoneSettings() override;
    void PhoneVibrate(const std::string& type) override;

    // --- Asset packs ---

    void RequestAssetDelivery(const std::string& packName,
                              Callback<std::string, std::string> action) override;
    std::string GetAssetPath(const std::string& packName) override;
    void RemovePack(const std::string& packName) override;
    void CancelPack(const std::string& packName) override;

    // --- Saved games: Java failures reach `fail` ---

    void StartSnapshot(Callback<SnapshotPlayerInfo> success, TextCallback fail) override;
    void LoadSnapshot(TextCallback success, TextCallback fail) override;
    void SaveSnapshot(const std::string& data, Action success, TextCallback fail) override;

    // --- Notifications, cross-promotion and updates: Java failures give the empty value ---

    bool IsRequirePushPermission() override;
    void OpenPush() override;
    std::string GetPushRewardMessage(const std::string& key) override;
    std::vector<CrossInfo> GetCrossList(const std::string& type, int count) override;
    void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) override;
    std::string GetCrossRewardMessage(const std::string& key) override;
    bool IsAvailableNewVersion() override;
    void StartUpdateNewVersion() override;

    // Static and public because free helpers, such as those that copy asset packs, log through it
    // too. The arguments are evaluated even while logging is off; only the formatting is skipped.
    template <class... Args>
    static void Log(fmt::format_string<Args...> content, Args&&... args) {
        if (*SdkLog::LOG_MODE)
            debug_log("[DruskGoogleSdk] {}", fmt::format(content, std::forward<Args>(args)...));
    }

private:
    // Throws `std::bad_optional_access` if it is used before OnCreate has made the wrapper.
    AndroidVantorPlayerInstance& activity() { return VantorPlayerJava.value(); }
    // Makes the bridge at the first advertisement call. A failure to make it reaches the caller,
    // unlike failures of the calls on it.
    DruskAdBridge& ad_bridge();

    void TrackOrvelSdkEvent(const std::string& eventName);
    // An empty result means that the login failed; it still settles the logins that wait.
    void OnLoginResult(const std::optional<DruskLoginResult>& result);
    void settle_google_login(const std::optional<DruskLoginResult>& result);
    void OnAdResult(const DruskAdResult& result);
    // Answers both the video and the rewarded interstitial request, since the event does not say
    // which one it belongs to.
    void grant_reward();
    void on_ad_shown(const std::string& ad_type);
    void on_ad_closed(const std::string& ad_type);
    void OnRemoteConfigResult(const std::string& config);
    void OnSnapshotResult(const DruskSnapshotResult& result);
    void on_snapshot_sign_in(const DruskSnapshotResult& result);
    void OnFetchPadResult(const std::string& code, const std::string& data);

    std::optional<AndroidVantorPlayerInstance> VantorPlayerJava;
    // Stays empty if making the bridge throws, so the next advertisement call tries again.
    std::optional<DruskAdBridge> _druskAdBridge;

    // Each login has its own flag because Java sends both the same kind of reply.
    bool _isCallGoogleLogin = false;
    LoginCallback _loginGoogleSuccess;
    Action _loginGoogleFail;
    bool _isCallLogin = false;
    Action _loginSuccess;
    Action _loginFail;

    Callback<bool> _onVideoDelegate;
    // Emptied once it has answered, so a repeated reward or close event finds nothing to run.
    Callback<bool> _onRewardIntersDelegate;
    // Both flags are cleared when a video is shown, set by a reward and read at the close, where
    // an unset flag means "no reward".
    bool _videoRewardFag = false;
    bool _intersRewardFag = false;
    // Runs at most once for each request; ShowInters empties it, as it takes no show callback.
    Action _intersShowDelegate;
    Action _intersCloseDelegate;

    TextCallback _remoteConfigResult;
    Callback<std::string, std::string> _requestAssetDeliveryResult;
    // Filled by the first GetDeviceInfo that succeeds.
    std::optional<DeviceInfo> _deviceInfo;

    Callback<SnapshotPlayerInfo> _successStartSnapshot;
    TextCallback _failStartSnapshot;
    std::optional<SnapshotPlayerInfo> _snapshotPlayerInfo;
    std::string _startSnapshotFailMsg;
    bool _startSnapshot = false;      // `StartSnapshot` has answered from the remembered sign-in
    bool _isCbLoginSnapshot = false;  // the sign-in reply has come
    TextCallback _successLoadSnapshot;
    TextCallback _failLoadSnapshot;
    Action _successSaveSnapshot;
    TextCallback _failSaveSnapshot;
};

}  // namespace Orvel
