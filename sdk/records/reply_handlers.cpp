#include "sdk/records/reply_handlers.hpp"

#include <map>

#include "sdk/core/per_run.hpp"

namespace Orvel {
namespace {

PerRun<std::int64_t> _callBackId;
PerRun<std::map<std::int64_t, std::shared_ptr<CallBackHandler>>> _handlers;

}  // namespace

void CallBackHandler::enrol(const std::shared_ptr<CallBackHandler>& handler) {
    handler->id_ = ++*_callBackId;
    _handlers->emplace(handler->id_, handler);
}

void CallBackHandler::Run(std::int64_t callbackId, const std::any& data) {
    const auto waiting = _handlers->find(callbackId);
    if (waiting != _handlers->end()) waiting->second->Execute(data);
}

void CallBackHandler::Execute(const std::any& data) {
    const auto registration = _handlers->extract(id_);  // may be the last owner of this handler
    OnExecute(data);
}

std::int64_t CallBackHandler::GetCallBackID() const {
    return *_callBackId;
}

void GetCacheSizeResultHandler::OnExecute(const std::any& data) {
    run_if_set(Complete, std::any_cast<ResultData>(data).Size);
    Complete = nullptr;
}

}  // namespace Orvel
