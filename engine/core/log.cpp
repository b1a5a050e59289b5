/*
 * Cuts a line to its bound, then counts, prints and passes it to the listeners under one lock, so
 * lines from several threads keep one order. Listeners are held by address and take themselves off
 * the list when they are destroyed.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Recursive, so a listener may itself write a line on the same thread without a deadlock.
std::recursive_mutex log_mutex;
std::vector<const LogListener::Callback*> listeners;
std::atomic<int> error_count;

std::string_view prefix_of(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

bool is_continuation_byte(char byte) {
    constexpr unsigned char continuation_mask = 0xC0, continuation = 0x80;
    return (static_cast<unsigned char>(byte) & continuation_mask) == continuation;
}

std::string note_of_cut(std::size_t left_out) {
    return fmt::format("... ({} more bytes)", left_out);
}

}  // namespace

std::string log_excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // The note is longest when the most is left out, so a cut that leaves room for that note fits.
    const std::size_t room = limit - std::min(limit, note_of_cut(text.size()).size());
    // With 31 letters and a limit of 30, the note takes 19 bytes and the room is 11. If the first
    // byte left out continues a character, the cut steps back to where that character starts.
    std::size_t cut = room;
    while (cut > 0 && is_continuation_byte(text[cut])) --cut;
    return std::string(text.substr(0, cut)) + note_of_cut(text.size() - cut);
}

void write_log(LogLevel level, std::string_view line) {
    const std::string_view prefix = prefix_of(level);
    // "warning: " takes 9 bytes, which leaves 2039 for the text. Listeners get the text without
    // the prefix.
    const std::string shown = log_excerpt(line, max_log_line - prefix.size());
    const std::scoped_lock lock(log_mutex);
    if (level == LogLevel::Error) ++error_count;
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                 static_cast<int>(shown.size()), shown.data());
    for (const auto* listener : listeners) (*listener)(level, shown);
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
