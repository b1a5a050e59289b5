/*
 * Passes the outcome of a gift exchange to a replaceable sink. The listener owns that sink through
 * the IOnGiftResult interface, and the implementation given here writes the outcome, count and
 * product name to the log.
 */
#pragma once

#include "engine/core/log.hpp"
#include "sdk/core/class_registry.hpp"

namespace Orvel {

struct IOnGiftResult : Creatable {
    static constexpr const char* short_name = "IOnGiftResult";

    virtual void OnGiftResult(bool success, int count, const std::string& productName) = 0;
};

struct OrvelSdkGiftResult final : IOnGiftResult {
    void OnGiftResult(bool success, int count, const std::string& productName) override {
        engine::log_info("{},count={}，productName={}", success ? "兑换成功" : "兑换失败", count,
                         productName);
    }
};

/// The result sinks that the facade hands to its channel.
struct BaskSdkListener {
    std::unique_ptr<IOnGiftResult> _giftResult;

    // Without a sink the result is dropped silently.
    void InvokeOnGiftResult(bool success, int count, const std::string& productName) const {
        if (_giftResult) _giftResult->OnGiftResult(success, count, productName);
    }
};

}  // namespace Orvel
