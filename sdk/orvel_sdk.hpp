#pragma once

#include "sdk/config/app_channel.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/facade/facade_ads.hpp"
#include "sdk/facade/facade_analytics.hpp"
#include "sdk/facade/facade_archive.hpp"
#include "sdk/facade/facade_device.hpp"
#include "sdk/facade/facade_mini_game.hpp"
#include "sdk/facade/facade_services.hpp"
#include "sdk/facade/facade_social.hpp"
#include "sdk/facade/facade_web.hpp"

namespace Orvel {

/// The app's one way into the publisher SDK. It hands each operation to the channel that the
/// configuration asset names; the topics in `facade/` list them. Main thread only.
class OrvelSdk final : public engine::Behaviour,
                       public SdkLog,
                       public ClassRegistry,
                       public FacadeAds,
                       public FacadeAnalytics,
                       public FacadeArchive,
                       public FacadeDevice,
                       public FacadeMiniGame,
                       public FacadeServices,
                       public FacadeSocial,
                       public FacadeWeb {
public:
    static constexpr const char* GIFT_RESULT_CLASS_NAME = "Orvel.OrvelSdkGiftResult";

    /// The facade's events outlive a run of the engine, so subscribe with an owner.
    static inline engine::Event<bool> OnIOSPauseGameEvent;
    static inline engine::Event<> OnRecordCompleteEvent;
    static void InvokeIOSPauseEvent(bool isPause) { OnIOSPauseGameEvent.raise(isPause); }

    /// Made on the first read, together with its channel.
    static OrvelSdk& Instance();
    static bool HasInstance() { return static_cast<bool>(_instance); }
    /// The next read of `Instance` makes a new facade; this one's object stays.
    static void SetInstanceNull() { _instance = nullptr; }

    AppChannel Channel() const;
    bool IsDevelopment() const { return false; }
    /// Such as "1.0.0.230830_g2_release".
    std::string GetVersionCode() const;

    void InitSdk(Action success, Action fail = {}) { forward(&BaseSdk::InitSdk, success, fail); }
    void Login(Action success = {}, Action fail = {}) { forward(&BaseSdk::Login, success, fail); }
    void LoginGoogle(LoginCallback success = {}, Action fail = {}) {
        forward(&BaseSdk::LoginGoogle, success, fail);
    }

    /// Answers exactly once: with the channel's text, or with "" when the request fails or
    /// `timeOut` game seconds pass.
    void RequestRemoteConfig(TextCallback complete, float timeOut = 8);

    /// These count game seconds and survive scene loads.
    void StartDelayedCallback(float delay, Action callback);
    void WaitTo(float time, Action callback) { start(IeWaitTo(time, std::move(callback))); }
    static engine::Routine IeWaitTo(float time, Action callback);

private:
    void Init();
    static void TryOpenDebugMode();
    void BuildSdkInstance();

    static inline engine::Ref<OrvelSdk> _instance;

    std::unique_ptr<BaskSdkListener> _sdkListener;
};

}  // namespace Orvel
