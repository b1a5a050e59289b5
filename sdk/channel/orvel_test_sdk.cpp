/*
 * Simulates a channel on which everything implemented here succeeds, so that game flows can run
 * without a real platform. Methods log, answer true or run the success callback straight away, and
 * ignore their failure callbacks.
 */
#include "sdk/channel/orvel_test_sdk.hpp"

namespace Orvel {

using engine::log_info;

void OrvelTestSdk::OnCreate() {
    log_info("[OrvelTestSdk] OnCreate...");
    log_info("[OrvelTestSdk] OnCreate Done!");
}

void OrvelTestSdk::InitSdk(Action success, Action) {
    log_info("[OrvelTestSdk] InitSdk 成功！");
    run_if_set(success);
}

// Passes the fixed stock id and name, so each login yields the same user.
void OrvelTestSdk::LoginGoogle(LoginCallback success, Action) {
    log_info("[OrvelTestSdk] Login 成功！");
    run_if_set(success, stock_user_id, stock_user_name);
}

void OrvelTestSdk::Login(Action success, Action) {
    run_if_set(success);
}

// Success runs without any video being shown, so a reward tied to it is granted at once.
void OrvelTestSdk::ShowVideo(const std::string&, Action success, Action) {
    log_info("[OrvelTestSdk] ShowVideo 成功！");
    run_if_set(success);
}

bool OrvelTestSdk::HasVideo() {
    log_info("[OrvelTestSdk] HasVideo 返回true");
    return true;
}

bool OrvelTestSdk::CanShareRecord() {
    log_info("[OrvelTestSdk] CanShareRecord 返回true");
    return true;
}

void OrvelTestSdk::ShareRecord(Action success, TextCallback, Action, const std::string&,
                               const std::vector<std::string>&) {
    log_info("[OrvelTestSdk] ShareRecord 分享成功!");
    run_if_set(success);
}

// Runs result, which the default in ChannelSocial does not do.
void OrvelTestSdk::ShareApp(const std::string&, const std::string&, const std::string&, Action result) {
    log_info("[OrvelTestSdk] ShareApp 分享成功!");
    run_if_set(result);
}

}  // namespace Orvel
