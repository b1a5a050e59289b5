#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The most bytes of one line, its level's prefix included. Lines quote stored names and the replies of
/// the phone side, which may be of any size; the rest is of no use to a reader.
inline constexpr std::size_t max_log_line = 2048;

/// Goes to standard error, cut to `max_log_line`. An error means a fault in the app: it fails a playtest.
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

/// `text` cut on a character boundary so that, with the note of how many bytes were left out, it takes
/// at most `limit` bytes.
std::string log_excerpt(std::string_view text, std::size_t limit);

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
