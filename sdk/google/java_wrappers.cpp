#include "sdk/google/java_wrappers.hpp"

#include "engine/platform/device.hpp"
#include "sdk/core/sdk_log.hpp"

namespace Orvel {
namespace {

using engine::JavaArguments;
using engine::JavaValue;

constexpr const char* ad_bridge_class = "com.brava.sdk.vantor.helper.AdBridge";

std::string text_of(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return flag_text(*flag);
    return "";
}

/// A lone argument is a payload, too long for the log.
std::string describe_call(const std::string& method, const JavaArguments& params) {
    std::string line = "methodName:" + method;
    if (params.size() == 1) return line;
    for (std::size_t i = 0; i < params.size(); ++i) {
        line += fmt::format(" param{}{}{}", i + 1, i < 2 ? ":" : "：", text_of(params[i]));
    }
    return line;
}

}  // namespace

AndroidVantorPlayerInstance::AndroidVantorPlayerInstance()
    : activity_(engine::device().java().current_activity()) {}

void AndroidVantorPlayerInstance::Call(const std::string& methodName, const JavaArguments& params) {
    DebugLog("Call " + describe_call(methodName, params));
    activity().call(methodName, params);
}

void AndroidVantorPlayerInstance::CallStatic(const std::string& methodName, const JavaArguments& params) {
    DebugLog("CallStatic " + describe_call(methodName, params));
    activity().call_static(methodName, params);
}

JavaValue AndroidVantorPlayerInstance::call_for_result(const std::string& methodName,
                                                       const JavaArguments& params) {
    std::string line = "CallReturn methodName:" + methodName;
    if (!params.empty()) line += " param1:" + text_of(params[0]);
    if (params.size() > 1) line += "  param2:" + text_of(params[1]);
    DebugLog(line);
    return activity().call(methodName, params);
}

std::string AndroidVantorPlayerInstance::call_for_text(const std::string& methodName,
                                                       const JavaArguments& params) {
    const JavaValue result = call_for_result(methodName, params);
    return std::holds_alternative<std::monostate>(result) ? "" : engine::java_cast<std::string>(result);
}

void AndroidVantorPlayerInstance::DebugLog(const std::string& log) {
    debug_log("[AndroidVantorPlayerInstance] {}", log);
}

engine::JavaObject& AndroidVantorPlayerInstance::activity() const {
    if (!activity_) throw engine::JavaError("there is no current activity");
    return *activity_;
}

DruskAdBridge::DruskAdBridge() {
    const JavaValue instance =
        engine::device().java().find_class(ad_bridge_class)->call_static("getInstance");
    if (const auto* object = std::get_if<engine::JavaRef>(&instance)) _bridge = *object;
}

void DruskAdBridge::Call(const std::string& method, const JavaArguments& param) {
    engine::guarded(method, [&] { bridge().call(method, param); });
}

bool DruskAdBridge::CallReturn(const std::string& method, const JavaArguments& param) {
    bool flag = false;
    engine::guarded(method, [&] { flag = engine::java_cast<bool>(bridge().call(method, param)); });
    return flag;
}

engine::JavaObject& DruskAdBridge::bridge() const {
    if (!_bridge) throw engine::JavaError("there is no advertisement bridge");
    return *_bridge;
}

}  // namespace Orvel
