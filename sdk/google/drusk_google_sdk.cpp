/*
 * Starts the channel on the Java activity and carries both kinds of login from request to reply.
 * OnCreate has to come first: it makes the activity wrapper that the later calls go through and
 * hands the reply handlers to the callback object. Login and LoginGoogle leave their callbacks and
 * a flag in members and send the same Java call, so OnLoginResult reads the flags to learn who is
 * waiting.
 */
#include "sdk/google/drusk_google_sdk.hpp"

#include <chrono>

#include "sdk/google/drusk_google_callback.hpp"

namespace Orvel {
namespace {

/// The Java side answers with these when nobody is signed in to Google.
bool is_placeholder_user(const std::string& uid) {
    return uid.empty() || uid == "test" || uid == "null";
}

}  // namespace

double DruskGoogleSdk::GetTimeStampNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Part milliseconds are dropped, so 1500.7 ms gives 1500. A double holds whole milliseconds
    // exactly up to 2^53.
    return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(now).count());
}

void DruskGoogleSdk::OnCreate() {
    engine::log_info("[DruskGoogleSdk] OnCreate");
    // Must precede the event at the end of this method, because Track reaches Java through this
    // wrapper.
    VantorPlayerJava.emplace();

    Log("create (brsdk_callback)");
    // The receiver's object can outlive this channel, so its handlers hold a link to it.
    const auto handler = [channel = engine::Ref(this)](auto method) {
        return [channel, method](const auto&... args) {
            if (channel) ((*channel).*method)(args...);
        };
    };
    create_persistent<DruskGoogleCallback>(DruskGoogleCallback::object_name)
        .Initialize(handler(&DruskGoogleSdk::OnLoginResult), handler(&DruskGoogleSdk::OnAdResult),
                    handler(&DruskGoogleSdk::OnSnapshotResult),
                    handler(&DruskGoogleSdk::OnRemoteConfigResult),
                    handler(&DruskGoogleSdk::OnFetchPadResult));

    engine::log_info("[DruskGoogleSdk] OnCreate Done!");
    TrackOrvelSdkEvent("orvel_sdk_on_create_done");
}

void DruskGoogleSdk::TrackOrvelSdkEvent(const std::string& eventName) {
    const KVItems times{{NAME_ENGINE_TIME, engine::game_time().real_now()},
                        {NAME_TIME_STAMP_MS, GetTimeStampNow()}};
    Track(eventName, times, EventLevel::Level_10);
}

// Nothing is awaited here: `success` runs before the method returns, and the second callback is
// not used.
void DruskGoogleSdk::InitSdk(Action success, Action) {
    TrackOrvelSdkEvent("orvel_sdk_init_sdk");
    Log("InitSdk");
    run_if_set(success);
}

void DruskGoogleSdk::Login(Action success, Action fail) {
    TrackOrvelSdkEvent("orvel_sdk_login");
    // Callbacks and flag are stored before the Java call, so a reply that comes during the call
    // already finds them.
    _loginSuccess = std::move(success);
    _loginFail = std::move(fail);
    _isCallLogin = true;
    Log("Login...");
    activity().Call("login");
}

void DruskGoogleSdk::LoginGoogle(LoginCallback success, Action fail) {
    TrackOrvelSdkEvent("orvel_sdk_login");
    _loginGoogleSuccess = std::move(success);
    _loginGoogleFail = std::move(fail);
    _isCallGoogleLogin = true;
    Log("LoginGoogle...");
    activity().Call("login");
}

void DruskGoogleSdk::OnLoginResult(const std::optional<DruskLoginResult>& result) {
    TrackOrvelSdkEvent("orvel_sdk_on_login_result");
    Log("OnLoginResult...{}", result ? "Orvel.DruskLoginResult" : "");
    TrackOrvelSdkEvent(result ? "orvel_sdk_on_login_success" : "orvel_sdk_on_login_error");

    // Each flag is cleared as it is read, so a further reply without a new request runs no login
    // callback. If both logins wait, one reply settles both: with uid "test", LoginGoogle fails
    // and Login succeeds.
    if (std::exchange(_isCallGoogleLogin, false)) settle_google_login(result);
    if (std::exchange(_isCallLogin, false)) {
        Log("login {}", result ? "success" : "fail");
        run_if_set(result ? _loginSuccess : _loginFail);
    }
    if (result) TrackOrvelSdkEvent("orvel_sdk_on_login_done");
}

void DruskGoogleSdk::settle_google_login(const std::optional<DruskLoginResult>& result) {
    // The test for an empty result comes first, since the uid can be read only from a result that
    // exists.
    if (!result || is_placeholder_user(result->uid)) {
        Log("google login {}", result ? "fail1" : "fail");
        return run_if_set(_loginGoogleFail);
    }
    Log("google login success");
    // A player without a name is presented under the uid; a name that is present but empty is
    // passed on as it is.
    run_if_set(_loginGoogleSuccess, result->uid, result->name.value_or(result->uid));
}

}  // namespace Orvel
