#pragma once

#include "sdk/channel/orvel_test_sdk.hpp"
#include "sdk/core/sdk_log.hpp"

namespace Orvel {

/// The fallback for a configured channel that has no binding: it starts and logs in, and no more.
class DemoSdk final : public BaseSdk {
public:
    void OnCreate() override {}
    void InitSdk(Action success, Action) override {
        Log("InitSdk 直接成功");
        run_if_set(success);
    }
    void LoginGoogle(LoginCallback success, Action) override {
        Log("Login 直接成功");
        run_if_set(success, stock_user_id, stock_user_name);
    }
    void Login(Action success, Action) override {
        Log("Login 直接成功");
        run_if_set(success);
    }

private:
    static void Log(std::string_view content) { debug_log("[DEMO_SDK] {}", content); }
};

}  // namespace Orvel
