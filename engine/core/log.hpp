#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Goes to standard error. An error means a fault in the app: it fails a playtest.
void write_log(LogLevel level, std::string_view line);
int logged_error_count();

template <class... Args>
void log_info(fmt::format_string<Args...> text, Args&&... args) {
    write_log(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> text, Args&&... args) {
    write_log(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
}

template <class... Args>
void log_error(fmt::format_string<Args...> text, Args&&... args) {
    write_log(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback_;
};

/// Runs a callback so that an exception is logged and ends only that callback.
template <class Callback>
void guarded(std::string_view context, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        log_error("{}: {}", context, failure.what());
    }
}

}  // namespace engine
