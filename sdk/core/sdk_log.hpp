#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "sdk/core/per_run.hpp"

namespace Orvel {

struct SdkLog {
    /// Switched on by the marker file when the facade is made.
    static inline PerRun<bool> LOG_MODE;

    /// Writes only while `LOG_MODE` is on.
    static void Log(std::string_view text);
};

template <class... Args>
void debug_log(fmt::format_string<Args...> text, Args&&... args) {
    if (*SdkLog::LOG_MODE) SdkLog::Log(fmt::format(text, std::forward<Args>(args)...));
}

/// For a failure that the SDK absorbs. Goes to standard output in every run.
void write_to_console(const std::exception& failure);

inline const char* flag_text(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Orvel
