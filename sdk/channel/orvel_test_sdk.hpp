#pragma once

#include "sdk/channel/base_sdk.hpp"

namespace Orvel {

/// Who is logged in on the channels that have no accounts.
inline constexpr const char* stock_user_id = "38137934v9";
inline constexpr const char* stock_user_name = "qomradel";

/// Runs the app without a publisher: no advertisements, and logins, rewards and shares succeed at once.
class OrvelTestSdk final : public BaseSdk {
public:
    void OnCreate() override;
    void InitSdk(Action success, Action fail) override;
    void LoginGoogle(LoginCallback success, Action fail) override;
    void Login(Action success, Action fail) override;
    void ShowVideo(const std::string& sceneName, Action success, Action fail) override;
    bool HasVideo() override;
    bool CanShareRecord() override;
    void ShareRecord(Action success, TextCallback fail, Action cancel, const std::string& title,
                     const std::vector<std::string>& topics) override;
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  Action result) override;
};

}  // namespace Orvel
