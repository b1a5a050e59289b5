#pragma once

#include <string>

#include "engine/core/event.hpp"

namespace Orvel {

/// What happens to one kind of advertisement. These outlive a run of the engine, so subscribe with
/// an owner.
struct IADResultHandler {
    virtual ~IADResultHandler() = default;

    engine::Event<> OnShowSuccess;
    engine::Event<> OnShowFail;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdClosed;
};

/// The side of a handler that a channel fires.
struct IADResultHandlerInvoker {
    virtual ~IADResultHandlerInvoker() = default;

    virtual void InvokeOnShowSuccess() = 0;
    virtual void InvokeOnShowFail() = 0;
    virtual void InvokeOnAdClicked() = 0;
    virtual void InvokeOnAdClosed() = 0;
};

class ADResultHandler final : public IADResultHandler, public IADResultHandlerInvoker {
public:
    explicit ADResultHandler(std::string handlerName) : _handlerName(std::move(handlerName)) {}

    void InvokeOnShowSuccess() override { fire("OnShowSuccess", OnShowSuccess); }
    void InvokeOnShowFail() override { fire("OnShowFail", OnShowFail); }
    void InvokeOnAdClicked() override { fire("OnAdClicked", OnAdClicked); }
    void InvokeOnAdClosed() override { fire("OnAdClosed", OnAdClosed); }

private:
    void fire(const char* event_name, engine::Event<>& event);

    std::string _handlerName;
};

struct OrvelADListener {
    static IADResultHandler& BannerHandler;
    static IADResultHandler& VideoHandler;
    static IADResultHandler& InterHandler;
    static IADResultHandler& BigNativeHandler;
    static IADResultHandler& FloatIconHandler;
};

}  // namespace Orvel
