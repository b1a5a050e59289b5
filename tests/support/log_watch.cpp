/*
 * Copies every line the listener hears and keeps errors in a second list as well. Errors still in
 * that list when the watch is destroyed become test failures, so a test claims expected ones
 * through take_errors(), which empties it.
 */
#include "tests/support/log_watch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace support {

LogWatch::LogWatch()
    : listener_([this](engine::LogLevel level, std::string_view line) {
          lines_.emplace_back(line);
          if (level == engine::LogLevel::Error) errors_.emplace_back(line);
      }) {}

// The fixtures declare their watch before the app or engine, so it is destroyed after them and
// also hears errors logged while they shut down.
LogWatch::~LogWatch() {
    for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error: " << error;
}

bool LogWatch::contains(std::string_view text) const {
    return std::ranges::any_of(lines_,
                               [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> LogWatch::take_errors() {
    return std::exchange(errors_, {});
}

}  // namespace support
