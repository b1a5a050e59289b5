#pragma once

#include <any>

#include "sdk/core/callback.hpp"
#include "sdk/json/qjson.hpp"

namespace Orvel {

/// Waits, under a number, for one reply from a bridge.
class CallBackHandler {
public:
    virtual ~CallBackHandler() = default;

    /// Makes a handler and registers it under the next id.
    template <class Handler, class... Args>
    static std::shared_ptr<Handler> Create(Args&&... args) {
        auto handler = std::make_shared<Handler>(std::forward<Args>(args)...);
        enrol(handler);
        return handler;
    }
    /// Does nothing when no handler waits under that id.
    static void Run(std::int64_t callbackId, const std::any& data);

    virtual void Execute(const std::any& data);
    /// The id of the handler made last: read it right after making one.
    virtual std::int64_t GetCallBackID() const;

protected:
    virtual void OnExecute(const std::any& data) = 0;

private:
    static void enrol(const std::shared_ptr<CallBackHandler>& handler);

    std::int64_t id_ = 0;
};

class GetCacheSizeResultHandler final : public CallBackHandler {
public:
    struct ResultData {
        std::int64_t Size = 0;
    };

    explicit GetCacheSizeResultHandler(Callback<std::int64_t> complete) : Complete(std::move(complete)) {}

    Callback<std::int64_t> Complete;

private:
    void OnExecute(const std::any& data) override;
};

struct ISessionCallBackResult {
    virtual ~ISessionCallBackResult() = default;

    virtual void Parser(std::string_view json) = 0;
    virtual void Execute() = 0;

    std::int64_t Session = 0;
};

/// A reply that is tied to a request number.
template <class T>
class SessionCallBackResult : public ISessionCallBackResult {
public:
    SessionCallBackResult(std::int64_t session, Callback<T> onExecute) : _onExecute(std::move(onExecute)) {
        Session = session;
    }

    void Parser(std::string_view json) override { Rsp = QJson::FromJson<T>(json).value_or(T{}); }
    void Execute() override { run_if_set(_onExecute, Rsp); }

    T Rsp{};

private:
    Callback<T> _onExecute;
};

}  // namespace Orvel
