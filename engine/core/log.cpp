#include "engine/core/log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::recursive_mutex log_mutex;
std::vector<const LogListener::Callback*> listeners;
std::atomic<int> error_count;

const char* prefix_of(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void write_log(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(log_mutex);
    if (level == LogLevel::Error) ++error_count;
    std::fprintf(stderr, "%s%.*s\n", prefix_of(level), static_cast<int>(line.size()), line.data());
    for (const auto* listener : listeners) (*listener)(level, line);
}

int logged_error_count() {
    return error_count;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(log_mutex);
    listeners.push_back(&callback_);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(log_mutex);
    std::erase(listeners, &callback_);
}

}  // namespace engine
