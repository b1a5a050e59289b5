#pragma once

#include <optional>

#include "engine/platform/java.hpp"

namespace Orvel {

/// Calls the publisher's methods on the current Android activity. It catches nothing.
class AndroidVantorPlayerInstance {
public:
    AndroidVantorPlayerInstance();

    void Call(const std::string& methodName, const engine::JavaArguments& params = {});
    void CallStatic(const std::string& methodName, const engine::JavaArguments& params = {});
    template <class T>
    T CallReturn(const std::string& methodName, const engine::JavaArguments& params = {}) {
        return engine::java_cast<T>(call_for_result(methodName, params));
    }
    /// For a text that may be null, which reads as "".
    std::string call_for_text(const std::string& methodName, const engine::JavaArguments& params = {});

private:
    static void DebugLog(const std::string& log);
    engine::JavaValue call_for_result(const std::string& methodName, const engine::JavaArguments& params);
    engine::JavaObject& activity() const;

    engine::JavaRef activity_;
};

/// Calls the publisher's advertisement bridge. Only making it can throw: a failed call is logged as
/// an error, and a flag then reads false.
class DruskAdBridge {
public:
    DruskAdBridge();

    void Call(const std::string& method, const engine::JavaArguments& param = {});
    bool CallReturn(const std::string& method, const engine::JavaArguments& param = {});

private:
    engine::JavaObject& bridge() const;

    engine::JavaRef _bridge;
};

}  // namespace Orvel
