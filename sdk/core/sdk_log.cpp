#include "sdk/core/sdk_log.hpp"

#include <cstdio>

#include "engine/core/log.hpp"

namespace Orvel {

// Lines carry what the phone side replies, which may be of any size.
void SdkLog::Log(std::string_view text) {
    if (*LOG_MODE) engine::log_info("[ORVEL_VANTOR] {}", log_excerpt(text));
}

std::string log_excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    constexpr unsigned char continuation_mask = 0xC0, continuation = 0x80;
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & continuation_mask) == continuation) --cut;
    return fmt::format("{}... ({} more bytes)", text.substr(0, cut), text.size() - cut);
}

void write_to_console(const std::exception& failure) {
    std::puts(failure.what());
}

}  // namespace Orvel
